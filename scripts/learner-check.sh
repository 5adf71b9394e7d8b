#!/bin/bash
# A learner's first turtle program on a bare Debian 12 root: installs libturtle-dev and the
# learner's own tools (cmake, make, g++, pkg-config) and nothing else, builds the star from
# the package's examples with find_package(Turtle) and with pkg-config, saves it offscreen
# and compares every pixel with the package's picture, then shows it in an X server outside
# the root and checks that it ends when its window is closed.
#   scripts/learner-check.sh [DEB]     (default: dist/libturtle-dev_*.deb)
# Shares the bootstrapped root and the downloaded packages with scripts/install-check.sh in
# $TURTLE_INSTALL_CACHE (default /var/cache/turtle-install-check).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=TURTLE_INSTALL_CACHE "$0" "$@"
fi

deb="${1:-}"
if [ -z "$deb" ]; then
    shopt -s nullglob
    debs=("$here"/../dist/libturtle-dev_*.deb)
    [ ${#debs[@]} -eq 1 ] || { echo "expected one libturtle-dev .deb in dist/, found ${#debs[@]}" >&2; exit 1; }
    deb="${debs[0]}"
fi
[ -f "$deb" ] || { echo "no such package: $deb" >&2; exit 1; }
deb="$(realpath "$deb")"

"$here/apt-install.sh" debootstrap xvfb xauth openbox xdotool x11-utils wmctrl imagemagick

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

work="$(mktemp -d /var/tmp/turtle-learner-check.XXXXXX)"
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
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/turtle-learner-check"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
# As the learner: a home of their own, nothing from the host's environment.
as_learner() {
    chroot "$root" env -i PATH=/usr/bin:/bin HOME=/home/learner LANG=C.UTF-8 \
        XDG_RUNTIME_DIR=/run/learner sh -c "cd /home/learner && $1"
}

# The package's Depends and the learner's own tools, without recommended packages.
echo "Installing $(basename "$deb") with cmake, make, g++ and pkg-config"
in_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; exit 1; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$deb")" cmake make g++ pkg-config >>"$work/apt.log" 2>&1 ||
    { tail -n 40 "$work/apt.log" >&2; exit 1; }
echo "$(grep -c '^Setting up' "$work/apt.log" || true) packages set up in the fresh root"
mkdir -p "$root/home/learner" && mkdir -m 700 "$root/run/learner"

examples=/usr/share/doc/libturtle-dev/examples
# The learner's own project, as the README shows it.
cat >"$root/home/learner/CMakeLists.txt" <<'EOF2'
cmake_minimum_required(VERSION 3.25)
project(star LANGUAGES CXX)
find_package(Turtle 1.0 REQUIRED)
add_executable(star star.cpp)
target_link_libraries(star PRIVATE Turtle::uturtle)
EOF2
cp "$root$examples/star.cpp" "$root/home/learner/"

echo "== find_package(Turtle): cmake, make"
as_learner "cmake -S . -B build >/dev/null && make -C build --no-print-directory >/dev/null" ||
    { echo "FAIL: the star does not build with CMake" >&2; exit 1; }
echo "== pkg-config: g++ -std=c++20 star.cpp \$(pkg-config --cflags --libs turtle)"
as_learner 'g++ -std=c++20 star.cpp $(pkg-config --cflags --libs turtle) -o star-pkgconfig' ||
    { echo "FAIL: the star does not build with pkg-config" >&2; exit 1; }

for program in ./build/star ./star-pkgconfig; do
    echo "== $program star.png, offscreen"
    as_learner "QT_QPA_PLATFORM=offscreen $program saved.png" ||
        { echo "FAIL: $program did not save the star" >&2; exit 1; }
    differing="$(compare -metric AE "$root$examples/star.png" "$root/home/learner/saved.png" null: 2>&1 || true)"
    [ "$differing" = "0" ] ||
        { echo "FAIL: $program saved a star that differs in $differing pixels" >&2; exit 1; }
    rm "$root/home/learner/saved.png"
done

echo "== build/star on screen, in Xvfb with openbox"
cat >"$work/star-in-root" <<EOF2
#!/bin/sh
exec chroot "$root" env -i PATH=/usr/bin:/bin HOME=/home/learner LANG=C.UTF-8 \
    DISPLAY="\$DISPLAY" XDG_RUNTIME_DIR=/run/learner /home/learner/build/star
EOF2
chmod +x "$work/star-in-root"
"$here/with-x.sh" "$here/../tests/library/star_on_screen.sh" "$work/star-in-root"
echo "PASS: in a fresh Debian 12 root, libturtle-dev builds the star with CMake and pkg-config; saved offscreen it is pixel-exact, on screen it ends with its window"
