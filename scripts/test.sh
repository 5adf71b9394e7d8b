#!/bin/bash
# Installs what is missing, then builds and runs every test:
#  1. a release build with warnings as errors: the offscreen Qt tests, the random-click soak
#     and the end-to-end tests, which start their own X server and window manager;
#  2. the offscreen tests again under AddressSanitizer, LeakSanitizer and UBSan;
#  3. both fuzz targets for a bounded time: the turtle's arithmetic for FUZZ_SECONDS (default
#     60), the turtle module with its windows for a third of that.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

echo "== Release build, warnings as errors"
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j2

echo "== Sanitizers"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j2

echo "== Fuzzing"
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
