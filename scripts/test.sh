#!/bin/bash
# Installs what is missing, builds with warnings as errors and runs every test: the
# offscreen Qt tests, the end-to-end tests in their own X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

echo "== Release build, warnings as errors"
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j2
