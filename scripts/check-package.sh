#!/bin/bash
# Checks the built packages the way Debian's tools see them: lintian on each .deb (no error,
# no warning), and on the unpacked files desktop-file-validate, appstreamcli validate
# --pedantic (its notes shown, only errors and warnings fail) and hardening-check for the
# program; pkg-config --validate and the CMake package's files for libturtle-dev. Every
# problem is listed before the script fails.
#   scripts/check-package.sh [DEB...]     (default: every .deb in dist/)
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
"$source_dir/scripts/apt-install.sh" lintian devscripts desktop-file-utils appstream binutils \
    pkg-config

debs=("$@")
if [ ${#debs[@]} -eq 0 ]; then
    shopt -s nullglob
    debs=("$source_dir"/dist/*.deb)
    shopt -u nullglob
    [ ${#debs[@]} -gt 0 ] || { echo "no .deb in dist/" >&2; exit 1; }
fi

files="$(mktemp -d)"
trap 'rm -rf "$files"' EXIT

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

check_program() { # check_program ROOT: the program's desktop files and binaries
    local root="$1" desktop metainfo program icon kind
    shopt -s nullglob
    local desktop_files=("$root"/usr/share/applications/*.desktop)
    local metainfo_files=("$root"/usr/share/metainfo/*.xml)
    local programs=("$root"/usr/bin/*)
    shopt -u nullglob
    [ ${#desktop_files[@]} -gt 0 ] || problems+=("no desktop entry in usr/share/applications")
    [ ${#metainfo_files[@]} -gt 0 ] || problems+=("no AppStream data in usr/share/metainfo")
    for desktop in "${desktop_files[@]}"; do
        check "desktop-file-validate $(basename "$desktop")" silent desktop-file-validate "$desktop"
        # desktop-file-validate takes any icon name; a desktop only finds one the theme has.
        icon="$(sed -n 's/^Icon=//p' "$desktop")"
        for kind in 48x48/apps/"$icon".png scalable/apps/"$icon".svg; do
            [ -f "$root/usr/share/icons/hicolor/$kind" ] ||
                problems+=("$(basename "$desktop"): no icon hicolor/$kind")
        done
    done
    # Pedantic notes are shown; only errors and warnings make it fail.
    for metainfo in "${metainfo_files[@]}"; do
        check "appstreamcli validate --pedantic $(basename "$metainfo")" \
            appstreamcli validate --no-net --pedantic --explain "$metainfo"
    done
    # Debian 12's own start files (crt1.o, crti.o) carry no control-flow marks, so no
    # program linked here can have them; every other feature is required.
    for program in "${programs[@]}"; do
        check "hardening-check $(basename "$program")" hardening-check --nocfprotection "$program"
    done
}

check_library() { # check_library ROOT: the pkg-config file and the CMake package
    local root="$1" pc
    shopt -s nullglob
    local pc_files=("$root"/usr/lib/*/pkgconfig/turtle.pc)
    local configs=("$root"/usr/lib/*/cmake/Turtle/TurtleConfig.cmake)
    local versions=("$root"/usr/lib/*/cmake/Turtle/TurtleConfigVersion.cmake)
    shopt -u nullglob
    [ ${#pc_files[@]} -eq 1 ] || problems+=("no turtle.pc in usr/lib/<triplet>/pkgconfig")
    [ ${#configs[@]} -eq 1 ] || problems+=("no TurtleConfig.cmake")
    [ ${#versions[@]} -eq 1 ] || problems+=("no TurtleConfigVersion.cmake")
    [ -f "$root/usr/include/turtle/program.h" ] || problems+=("no usr/include/turtle/program.h")
    for pc in "${pc_files[@]}"; do
        check "pkg-config --validate turtle.pc" pkg-config --validate "$pc"
    done
}

for deb in "${debs[@]}"; do
    [ -f "$deb" ] || { problems+=("no such package: $deb"); continue; }
    echo "==== $(basename "$deb")"
    root="$files/$(basename "$deb" .deb)"
    mkdir -p "$root"
    dpkg-deb -x "$deb" "$root"
    # Informational tags are shown but do not fail: only those the packaging explains may
    # appear.
    check "lintian $(basename "$deb")" lintian --fail-on error,warning --display-info --pedantic "$deb"
    case "$(dpkg-deb -f "$deb" Package)" in
    libturtle-dev) check_library "$root" ;;
    *) check_program "$root" ;;
    esac
done

if [ ${#problems[@]} -gt 0 ]; then
    printf 'FAIL: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "PASS: $(printf '%s ' "${debs[@]##*/}")are clean for lintian, desktop-file-validate, appstreamcli, hardening-check and pkg-config"
