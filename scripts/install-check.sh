#!/bin/bash
# Installs the package into a bare Debian 12 root, the way a user with nothing else on the
# machine would get it, and starts it there: apt must find every library and font it needs
# from the package's dependencies alone. The program runs inside the root; the X server,
# the window manager and the tools that look at the screen run outside it.
#   scripts/install-check.sh [DEB]     (default: the one .deb in dist/)
# The bootstrapped root and the downloaded packages are kept in
# $TURTLE_INSTALL_CACHE (default /var/cache/turtle-install-check) for the next run.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=TURTLE_INSTALL_CACHE "$0" "$@"
fi

deb="${1:-}"
if [ -z "$deb" ]; then
    shopt -s nullglob
    debs=("$here"/../dist/*.deb)
    [ ${#debs[@]} -eq 1 ] || { echo "expected one .deb in dist/, found ${#debs[@]}" >&2; exit 1; }
    deb="${debs[0]}"
fi
[ -f "$deb" ] || { echo "no such package: $deb" >&2; exit 1; }
deb="$(realpath "$deb")"

# The chroot, and outside it the X server, window manager and screen tools of the e2e tests
# (the driver reads the screen with python3).
"$here/apt-install.sh" debootstrap xvfb xauth openbox xdotool x11-utils imagemagick python3

cache="${TURTLE_INSTALL_CACHE:-/var/cache/turtle-install-check}"
mkdir -p "$cache/archives"

# The host's own Debian mirror and bookworm suites, from either sources format.
suites_of_host() {
    {
        cat /etc/apt/sources.list 2>/dev/null || true
        for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && cat "$f"
        done
    } | awk '
        /^deb[ \t]/ { u = $2; if (u ~ /^\[/) { u = $3; s = $4 } else s = $3
                      if (s ~ /^bookworm/) print u, s; next }
        /^URIs:/ { n = split(substr($0, 6), uris, " ") }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ /^bookworm/) for (j = 1; j <= n; j++) print uris[j], $i }
        /^$/ { n = 0 }' | sort -u
}
mapfile -t suites < <(suites_of_host)
[ ${#suites[@]} -gt 0 ] || { echo "no bookworm entry in the host's apt sources" >&2; exit 1; }
mirror="$(printf '%s\n' "${suites[@]}" | awk '$2 == "bookworm" {print $1; exit}')"
[ -n "$mirror" ] || { echo "the host's apt sources have no plain bookworm suite" >&2; exit 1; }

# Bootstrapped once into a side folder and moved into place, so an interrupted run never
# leaves a half-made root for the next one to trust.
if [ ! -d "$cache/root" ]; then
    echo "Bootstrapping Debian 12 from $mirror into $cache/root (once)"
    rm -rf "$cache/root.new"
    debootstrap --variant=minbase bookworm "$cache/root.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        { tail -n 30 "$cache/debootstrap.log" >&2; exit 1; }
    rm -f "$cache/root.new"/var/cache/apt/archives/*.deb
    mv "$cache/root.new" "$cache/root"
fi

work="$(mktemp -d /var/tmp/turtle-install-check.XXXXXX)"
root="$work/root"
mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}"
    done
    # Only once nothing is mounted in it any more may the copy go.
    if ! grep -q " $work/" /proc/self/mounts; then rm -rf "$work"; fi
}
trap cleanup EXIT

cp -a "$cache/root" "$root"
mount_in() { # mount_in TARGET MOUNT-ARGS...
    mkdir -p "$root$1"
    mount "${@:2}" "$root$1"
    mounts+=("$root$1")
}
mount_in /proc -t proc proc
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /var/cache/apt/archives --bind "$cache/archives"
mkdir -p "$root/tmp/.X11-unix"
mount_in /tmp/.X11-unix --bind /tmp/.X11-unix

printf 'deb %s main\n' "${suites[@]}" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
# A throw-away root need not survive a power cut: dpkg's syncs are most of the install time.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/turtle-install-check"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# Without the recommended packages: Depends alone must give a program that runs on X11.
echo "Installing $(basename "$deb") and what it depends on"
in_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; exit 1; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" \
    >>"$work/apt.log" 2>&1 || { tail -n 40 "$work/apt.log" >&2; exit 1; }
# dpkg-query fields are its own ${...}, not the shell's.
# shellcheck disable=SC2016
in_root dpkg-query -W -f='${Status}' turtle | grep -q '^install ok installed' ||
    { echo "turtle is not installed" >&2; exit 1; }
in_root test -x /usr/bin/turtle || { echo "/usr/bin/turtle is missing" >&2; exit 1; }
echo "$(grep -c '^Setting up' "$work/apt.log" || true) packages set up in the fresh root"

# What runs inside: the installed program, with nothing from the host's environment but the
# display. The driver starts it and keeps its process id.
cat >"$work/turtle-in-root" <<EOF
#!/bin/sh
exec chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 \
    DISPLAY="\$DISPLAY" XDG_RUNTIME_DIR=/run/turtle /usr/bin/turtle
EOF
chmod +x "$work/turtle-in-root"
mkdir -m 700 "$root/run/turtle"

cat >"$work/on-screen.sh" <<'EOF'
source "$DRIVER" "$1"
start_program
# The program sets its icon just after the first window is shown.
has_icon() { xprop -id "$main_window" _NET_WM_ICON | grep -q 'Icon ([0-9]* x [0-9]*)'; }
wait_until 10 has_icon || fail "the main window has no icon"
open_turtle_window
draw_square
end_program
expect_exit 0
echo "PASS: the installed program shows Form1 with an icon and draws the square"
EOF
DRIVER="$here/../tests/e2e/driver.sh" "$here/with-x.sh" bash "$work/on-screen.sh" "$work/turtle-in-root"
