#!/bin/bash
# Builds the benchmarks (Release) and runs them all: the offscreen Google Benchmark suite,
# start-up to the main window's map and first paint next to a bare Qt window, and the
# resident memory turtle windows keep, in a real X server at 1920x1080 and at 7680x4320.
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
bench/startup.sh 15 build/bench/src/turtle

echo "== Resident memory per turtle window (maximized, painted, square drawn), Xvfb with openbox"
XVFB_GEOMETRY=1920x1080x24 scripts/with-x.sh bash -c '
    build/bench/bench/window_memory 1000 hide
    build/bench/bench/window_memory 20 keep
    build/bench/bench/window_memory 20 keep nodraw' 2>/dev/null
XVFB_GEOMETRY=7680x4320x24 scripts/with-x.sh build/bench/bench/window_memory 200 hide 2>/dev/null

echo "== The same, clicked as a user does, from outside the program (1920x1080)"
XVFB_GEOMETRY=1920x1080x24 scripts/with-x.sh bench/user_rounds.sh build/bench/src/turtle 30 5 2>/dev/null

echo "== A learner's program: 100,000 moves saved offscreen and shown in Xvfb, next to Python's turtle"
bench/learner.sh 7

echo "== A course's figure: circles, filled squares and words, next to Python's turtle"
bench/course.sh 7
