#!/bin/bash
# A learner's first turtle program on a bare Debian 12 root: installs libturtle-dev and the
# learner's own tools (cmake, make, g++, pkg-config) and nothing else, builds the star from
# the package's examples with find_package(Turtle) and with pkg-config, saves it offscreen
# and compares every pixel with the package's picture, then shows it in an X server outside
# the root and checks that it ends when its window is closed.
#   scripts/learner-check.sh [DEB]     (default: dist/libturtle-dev_*.deb)
# Shares the bootstrapped root and the downloaded packages with the other fresh-root checks
# (scripts/fresh-root.sh).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/fresh-root.sh" learner-check "$@"
fresh_root_package 'libturtle-dev_*.deb' "${1:-}"
# Outside the root: the X server and the e2e driver's tools (python3 reads the screen).
"$here/apt-install.sh" xvfb xauth openbox xdotool x11-utils wmctrl imagemagick python3
fresh_root_share_x11
fresh_root_take "$deb"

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
