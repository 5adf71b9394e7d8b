#!/bin/bash
# Runs each CTest test whose name matches PATTERN again and again: RUNS_ALONE times on a
# quiet machine, then RUNS_LOADED times beside two busy loops that keep both cores of a small
# machine occupied, as a CI machine under other work is. Prints a line per test with its
# counts; the output of every failed run is kept, its folder named at the end.
#   scripts/under-load.sh PATTERN [RUNS_ALONE [RUNS_LOADED]]
# BUILD names the build folder (default build/ci, the ci preset's). Exit status 1 when any
# run failed.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 1 ] || { echo "usage: $0 PATTERN [RUNS_ALONE [RUNS_LOADED]]" >&2; exit 2; }
pattern="$1"
runs_alone="${2:-20}"
runs_loaded="${3:-10}"
build="${BUILD:-build/ci}"
kept="$(mktemp -d)"
busy_pids=()

stop_busy_loops() {
    local pid
    for pid in "${busy_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    busy_pids=()
}
trap stop_busy_loops EXIT

start_busy_loops() {
    local i
    for i in 1 2; do
        sh -c 'while :; do :; done' &
        busy_pids+=("$!")
    done
}

# Runs TEST RUNS times; prints how many passed, keeps each failed run's output.
count_passes() {
    local test="$1" runs="$2" condition="$3" passed=0 run
    for ((run = 1; run <= runs; run++)); do
        if ctest --test-dir "$build" -R "^${test}\$" --output-on-failure \
            >"$kept/$test.$condition.$run.log" 2>&1; then
            passed=$((passed + 1))
            rm "$kept/$test.$condition.$run.log"
        fi
    done
    echo "$passed"
}

mapfile -t tests < <(ctest --test-dir "$build" -N -R "$pattern" |
    sed -n 's/^ *Test *#[0-9]*: *//p')
[ "${#tests[@]}" -gt 0 ] || { echo "no test matches $pattern in $build" >&2; exit 2; }

failed=0
printf '%-48s %8s %8s\n' test alone loaded
for test in "${tests[@]}"; do
    alone=$(count_passes "$test" "$runs_alone" alone)
    start_busy_loops
    loaded=$(count_passes "$test" "$runs_loaded" loaded)
    stop_busy_loops
    printf '%-48s %8s %8s\n' "$test" "$alone/$runs_alone" "$loaded/$runs_loaded"
    [ "$alone" -eq "$runs_alone" ] && [ "$loaded" -eq "$runs_loaded" ] || failed=1
done

if [ "$failed" -ne 0 ]; then
    echo "the failed runs' output is in $kept" >&2
    exit 1
fi
rm -rf "$kept"
