#!/bin/bash
# Builds the fuzz targets with clang's libFuzzer and runs them from the seed corpus in
# tests/fuzz/corpus: the turtle's arithmetic alone for SECONDS (default 60), then the turtle
# module with its windows for a third of that. Prints each run's executions.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_turtlecore fuzz_turtle

found="$(mktemp -d)"
trap 'rm -rf "$found"' EXIT
# Leaks are checked once, when the run ends: checking after every input costs nine
# executions in ten. New inputs go to a scratch folder, not into the repository.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export ASAN_OPTIONS="quarantine_size_mb=64"

run() {
    local target="$1" time="$2"
    echo "== $target for $time s"
    mkdir -p "$found/$target"
    build/fuzz/tests/fuzz/"$target" -max_total_time="$time" -detect_leaks=0 -timeout=10 \
        -rss_limit_mb=4096 -print_final_stats=1 "$found/$target" tests/fuzz/corpus 2>&1 |
        grep -vE '^#[0-9]+\s+(NEW|REDUCE|pulse)' || { echo "fuzzing $target failed" >&2; exit 1; }
}
run fuzz_turtlecore "$seconds"
run fuzz_turtle "$(( (seconds + 2) / 3 ))"
