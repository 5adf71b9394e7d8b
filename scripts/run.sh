#!/bin/bash
# Installs what building and running need, builds the program and starts it:
#   scripts/run.sh
# The program lands at build/release/turtle; a second run finds everything in place and only
# starts it. Packages are installed with apt-get: as root directly, otherwise through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

# Checked before anything is installed or built: without a display the program cannot start.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "turtle: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; run this in a desktop session" >&2
    exit 1
fi

scripts/install-deps.sh run
# Configured once; after that the build itself configures again when a CMake file changed.
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
# Everything the preset builds, so that `cmake --install build/release` finds it all.
cmake --build --preset release
exec build/release/turtle
