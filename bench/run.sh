#!/bin/bash
# Builds the benchmarks (Release) and runs them all: the offscreen Google Benchmark suite,
# start-up to the main window's map and first paint next to a bare Qt window, and the
# resident memory turtle windows keep, in a real X server at 1920x1080 and at 7680x4320.
#   bench/run.sh
# BENCH_QUICK=1 runs each benchmark once and briefly: to see that every one still runs, as
# the test suite does; its figures mean nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${BENCH_QUICK:-}" ]; then
    repetitions=2 min_time=0.001 starts=1 rounds=2 big_rounds=2 kept=2 clicked="3 1" runs=1
else
    repetitions=5 min_time=0.5 starts=15 rounds=1000 big_rounds=200 kept=20 clicked="30 5" runs=7
fi
scripts/install-deps.sh test
cmake --preset bench >/dev/null
cmake --build --preset bench

echo "== Turtle module and windows (offscreen, medians of 5)"
build/bench/bench/bench_turtle --benchmark_repetitions="$repetitions" \
    --benchmark_min_time="$min_time" --benchmark_report_aggregates_only=true \
    --benchmark_format=console 2>/dev/null | grep -E '^Benchmark|_median'

echo "== Start-up in Xvfb with openbox"
bench/startup.sh "$starts" build/bench/turtle

echo "== Resident memory per turtle window (maximized, painted, square drawn), Xvfb with openbox"
XVFB_GEOMETRY=1920x1080x24 scripts/with-x.sh bash -c "
    set -e
    build/bench/bench/window_memory $rounds hide
    build/bench/bench/window_memory $kept keep
    build/bench/bench/window_memory $kept keep nodraw" 2>/dev/null
XVFB_GEOMETRY=7680x4320x24 scripts/with-x.sh build/bench/bench/window_memory "$big_rounds" hide \
    2>/dev/null

echo "== The same, clicked as a user does, from outside the program (1920x1080)"
# shellcheck disable=SC2086 # rounds and the round to count from
XVFB_GEOMETRY=1920x1080x24 scripts/with-x.sh bench/user_rounds.sh build/bench/turtle $clicked \
    2>/dev/null

echo "== A learner's program: 100,000 moves saved offscreen and shown in Xvfb, next to Python's turtle"
bench/learner.sh "$runs"

echo "== A course's figure: circles, filled squares and words, next to Python's turtle"
bench/course.sh "$runs"
