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
test_packages=(
    "${run_packages[@]}"
    xvfb xauth openbox xdotool wmctrl x11-utils imagemagick
    clang libclang-rt-14-dev valgrind libbenchmark-dev libx11-dev libgtest-dev
    at-spi2-core python3-pyatspi dbus weston libxdamage-dev
)

case "${1:-}" in
run) wanted=("${run_packages[@]}") ;;
test) wanted=("${test_packages[@]}") ;;
*) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

exec "$(dirname "$0")/apt-install.sh" "${wanted[@]}"
