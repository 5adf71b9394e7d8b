#!/bin/bash
# Builds the benchmarks (Release) and runs them all: the offscreen Google Benchmark suite,
# start-up and idle memory in a real X server next to a bare Qt window, and the resident
# memory per turtle window.
#   bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench

echo "== Turtle module and windows (offscreen, medians of 5)"
build/bench/bench/bench_turtle --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=console 2>/dev/null | grep -E '^Benchmark|_median'

echo "== Start-up in Xvfb with openbox"
bench/startup.sh 15

echo "== Resident memory per turtle window, in Xvfb with openbox"
scripts/with-x.sh bash -c '
    for args in "200 hide" "200 keep" "200 keep nodraw"; do
        build/bench/bench/window_memory $args
    done' 2>/dev/null
