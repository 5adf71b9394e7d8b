#!/bin/bash
# Start-up in a real X server: from exec until the main window is mapped, until it first
# shows what the program painted, and resident memory half a second later, for each program
# and for a bare Qt window with one button, interleaved A B A B. Prints the medians and
# their ratios to the bare window's, and the CPU time the program spent until its first
# paint, which tells more than the clock on a machine busy with other work.
#   bench/startup.sh [RUNS [PROGRAM...]]   (default 15 runs of build/bench/turtle)
# BENCH_BIN names the folder with barewindow and waitpainted (default build/bench/bench).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
shift || true
[ $# -gt 0 ] || set -- "$here/build/bench/turtle"
export BENCH_RUNS="$runs" BENCH_BIN="${BENCH_BIN:-$here/build/bench/bench}"

# On a session bus of its own, as a desktop session has one: both programs connect to it for
# Qt's screen-reader bridge before their map. Without one, libdbus forks to look for a way
# to start a bus, which no user's start does.
"$here/scripts/with-x.sh" dbus-run-session -- bash -c '
    set -euo pipefail
    # On a busy machine a window can now and then be shown before it is watched; that start
    # is not counted but made again.
    measure() {
        for attempt in 1 2 3; do
            "$BENCH_BIN/waitpainted" "$@" && return 0
        done
        return 1
    }
    # One unmeasured start of each fills the file and font caches.
    for program in "$@"; do measure Form1 "$program" >/dev/null; done
    measure bare "$BENCH_BIN/barewindow" >/dev/null
    for run in $(seq "$BENCH_RUNS"); do
        for program in "$@"; do echo "$program $(measure Form1 "$program")"; done
        echo "bare $(measure bare "$BENCH_BIN/barewindow")"
    done
' startup "$@" | awk -v runs="$runs" -f "$here/bench/medians.awk" -f <(printf '%s\n' '
    END {
        printf "%d runs each, interleaved; medians, and ratios to the bare Qt window\n", runs
        printf "%-34s %7s %8s %9s %7s %6s %6s %6s %6s\n", "", "map ms", "paint ms", "RSS KiB",
               "CPU ms", "map", "paint", "RSS", "CPU"
        for (i = 1; i <= programs; i++) {
            p = order[i]
            printf "%-34s %7.1f %8.1f %9d %7.1f %6.3f %6.3f %6.3f %6.3f\n",
                   p == "bare" ? "bare Qt window" : p, median(p, 2), median(p, 3),
                   median(p, 4), median(p, 5), median(p, 2) / median("bare", 2),
                   median(p, 3) / median("bare", 3), median(p, 4) / median("bare", 4),
                   median(p, 5) / median("bare", 5)
        }
    }')
