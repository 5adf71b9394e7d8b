#!/bin/bash
# Checks the built package the way Debian's tools see it: lintian on the .deb (no error, no
# warning), and on the unpacked files desktop-file-validate, appstreamcli validate and
# hardening-check, plus that the desktop entry's icon is really in the package. Every
# problem is listed before the script fails.
#   scripts/check-package.sh [DEB]     (default: the one .deb in dist/)
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
"$source_dir/scripts/apt-install.sh" lintian devscripts desktop-file-utils appstream binutils

deb="${1:-}"
if [ -z "$deb" ]; then
    shopt -s nullglob
    debs=("$source_dir"/dist/*.deb)
    [ ${#debs[@]} -eq 1 ] || { echo "expected one .deb in dist/, found ${#debs[@]}" >&2; exit 1; }
    deb="${debs[0]}"
fi
[ -f "$deb" ] || { echo "no such package: $deb" >&2; exit 1; }

files="$(mktemp -d)"
trap 'rm -rf "$files"' EXIT
dpkg-deb -x "$deb" "$files"

problems=()
check() { # check NAME COMMAND...: runs the command, and notes NAME if it fails
    local name="$1"
    shift
    echo "== $name"
    "$@" || problems+=("$name")
}

# desktop-file-validate exits with 0 on hints, such as two main categories that would list
# the program twice in menus; here any remark counts.
silent() {
    local output
    output="$("$@" 2>&1)" || { echo "$output"; return 1; }
    [ -z "$output" ] || { echo "$output"; return 1; }
}

# Informational tags are shown but do not fail: only those the packaging explains may appear.
check lintian lintian --fail-on error,warning --display-info --pedantic "$deb"

shopt -s nullglob
desktop_files=("$files"/usr/share/applications/*.desktop)
metainfo_files=("$files"/usr/share/metainfo/*.xml)
programs=("$files"/usr/bin/*)
[ ${#desktop_files[@]} -gt 0 ] || problems+=("no desktop entry in usr/share/applications")
[ ${#metainfo_files[@]} -gt 0 ] || problems+=("no AppStream data in usr/share/metainfo")
[ ${#programs[@]} -gt 0 ] || problems+=("no program in usr/bin")

for desktop in "${desktop_files[@]}"; do
    check "desktop-file-validate $(basename "$desktop")" silent desktop-file-validate "$desktop"
    # desktop-file-validate takes any icon name; a desktop only finds one the theme has.
    icon="$(sed -n 's/^Icon=//p' "$desktop")"
    for kind in 48x48/apps/"$icon".png scalable/apps/"$icon".svg; do
        [ -f "$files/usr/share/icons/hicolor/$kind" ] ||
            problems+=("$(basename "$desktop"): no icon hicolor/$kind")
    done
done
for metainfo in "${metainfo_files[@]}"; do
    check "appstreamcli validate $(basename "$metainfo")" \
        appstreamcli validate --no-net --explain "$metainfo"
done
# Debian 12's own start files (crt1.o, crti.o) carry no control-flow marks, so no program
# linked here can have them; every other feature is required.
for program in "${programs[@]}"; do
    check "hardening-check $(basename "$program")" hardening-check --nocfprotection "$program"
done

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "PASS: $(basename "$deb") is clean for lintian, desktop-file-validate, appstreamcli and hardening-check"
