#!/bin/bash
# Installs the Debian packages the project needs and are missing, then checks each one.
#   scripts/install-deps.sh run     to build and run the program
#   scripts/install-deps.sh test    to build and run every test, and the benchmarks
set -euo pipefail

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
    fontconfig fonts-dejavu-core fonts-wine qt6-wayland
)
# make: a learner's project is built with CMake's default generator, as a learner builds it.
# chromium: turtle-compare's report is checked in a real browser, headless. dpkg-dev and
# file: cpack finds the libraries of libturtle-dev's turtle-compare with dpkg-shlibdeps.
test_packages=(
    "${run_packages[@]}"
    xvfb xauth openbox xdotool wmctrl x11-utils x11-xserver-utils imagemagick
    make clang valgrind libbenchmark-dev libx11-dev libgtest-dev
    at-spi2-core python3-pyatspi dbus weston libxdamage-dev python3-tk
    chromium dpkg-dev file
)

case "${1:-}" in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${test_packages[@]}") ;;
*) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

here="$(dirname "$0")"
"$here/apt-install.sh" "${wanted[@]}"
if [ "$1" = test ]; then
    # The sanitizer and fuzzer runtimes come in a package named after clang's own version.
    clang_major="$(clang -dumpversion)"
    "$here/apt-install.sh" "libclang-rt-${clang_major%%.*}-dev"
fi
