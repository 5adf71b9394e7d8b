#!/bin/bash
# Installs the package into a bare Debian 12 root, the way a user with nothing else on the
# machine would get it, and starts it there: apt must find every library and font it needs
# from the package's dependencies alone. The program runs inside the root; the X server,
# the window manager and the tools that look at the screen run outside it.
#   scripts/install-check.sh [DEB]     (default: dist/turtle_*.deb)
# The bootstrapped root and the downloaded packages are kept for the next run
# (scripts/fresh-root.sh).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/fresh-root.sh" install-check "$@"
fresh_root_package 'turtle_*.deb' "${1:-}"
# Outside the root: the X server, the window manager and the screen tools of the e2e tests
# (the driver reads the screen with python3).
"$here/apt-install.sh" xvfb xauth openbox xdotool x11-utils imagemagick python3
fresh_root_share_x11
fresh_root_take "$deb"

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
