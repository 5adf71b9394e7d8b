#!/bin/bash
# Start-up under weston: from exec until the main window's first buffer is attached to its
# surface, for each program and for a bare Qt window with one button, interleaved A B A B.
# Prints the medians and their ratios to the bare window's.
#   bench/startup_wayland.sh [RUNS [PROGRAM...]]   (default 15 runs of build/bench/turtle)
# A Wayland client's paint cannot be watched from outside as X's damage can, so the times
# come from the client's own protocol log (WAYLAND_DEBUG): printing every message slows
# every start, the bare window's too, and the buffer is attached before the compositor shows
# it. Rough figures, for comparing builds in one run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
shift || true
[ $# -gt 0 ] || set -- "$here/build/bench/turtle"
export BENCH_RUNS="$runs" BENCH_BIN="${BENCH_BIN:-$here/build/bench/bench}"

# On a session bus of its own, as a desktop session has one: both programs connect to it for
# Qt's screen-reader bridge before their map. Without one, libdbus forks to look for a way
# to start a bus, which no user's start does.
"$here/scripts/with-weston.sh" dbus-run-session -- bash -c '
    set -euo pipefail
    log="$(mktemp)"
    trap "rm -f \"\$log\"" EXIT
    # The log stamps each message with the wall clock in microseconds modulo 2^32, printed
    # as milliseconds; the start is taken the same way.
    measure() {
        local start
        start=$(date +%s%6N)
        WAYLAND_DEBUG=client "$@" 2>"$log" >/dev/null &
        local pid=$! attached="" tries
        # The time comes from the log, not from when it is read: looked at only after a
        # second, so that looking does not take the cores the start needs.
        sleep 1
        for tries in $(seq 100); do
            attached=$(grep -m1 -E "wl_surface@[0-9]+\.attach\(wl_buffer" "$log" |
                sed -E "s/^\[ *([0-9.]+)\].*/\1/" || true)
            [ -z "$attached" ] || break
            sleep 0.05
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [ -n "$attached" ] || { echo "no buffer attached: $*" >&2; return 1; }
        awk -v start="$start" -v attached="$attached" "BEGIN {
            ms = attached - (start % 4294967296) / 1000
            if (ms < 0) ms += 4294967.296
            printf \"%.1f\n\", ms }"
    }
    # One unmeasured start of each fills the file and font caches.
    for program in "$@"; do measure "$program" >/dev/null; done
    measure "$BENCH_BIN/barewindow" >/dev/null
    for run in $(seq "$BENCH_RUNS"); do
        for program in "$@"; do echo "$program $(measure "$program")"; done
        echo "bare $(measure "$BENCH_BIN/barewindow")"
    done
' startup_wayland "$@" | awk -v runs="$runs" -f "$here/bench/medians.awk" -f <(printf '%s\n' '
    END {
        printf "%d runs each under weston, interleaved; medians, and ratios to the bare Qt window\n", runs
        printf "%-34s %16s %6s\n", "", "first buffer ms", "ratio"
        for (i = 1; i <= programs; i++) {
            p = order[i]
            printf "%-34s %16.1f %6.3f\n", p == "bare" ? "bare Qt window" : p, median(p, 2),
                   median(p, 2) / median("bare", 2)
        }
    }')
