#!/bin/bash
# Builds the turtle module's fuzz target with clang's libFuzzer and runs it for a while
# (60 s unless told otherwise) from the seed corpus in tests/fuzz/corpus.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_turtle

found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
# Leaks are checked once, when the run ends: checking after every input costs nine
# executions in ten. New inputs go to a scratch folder, not into the repository.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export ASAN_OPTIONS="quarantine_size_mb=64"
build/fuzz/fuzz_turtle -max_total_time="$seconds" -detect_leaks=0 -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 "$found" tests/fuzz/corpus 2>&1 |
    grep -vE '^#[0-9]+\s+(NEW|REDUCE|pulse)' || { echo "fuzzing failed" >&2; exit 1; }
