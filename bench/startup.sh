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
' startup "$@" | awk -v runs="$runs" '
    function median(list, count,    sorted, i, j, t) {
        for (i = 1; i <= count; i++) sorted[i] = list[i]
        for (i = 1; i <= count; i++)
            for (j = i + 1; j <= count; j++)
                if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
        return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
    }
    !($1 in n) { order[++programs] = $1 }
    { k = ++n[$1]; mapped[$1, k] = $2; painted[$1, k] = $3; kib[$1, k] = $4; cpu[$1, k] = $5 }
    END {
        for (p in n) {
            for (i = 1; i <= n[p]; i++) {
                a[i] = mapped[p, i]; b[i] = painted[p, i]; c[i] = kib[p, i]; d[i] = cpu[p, i]
            }
            medianMapped[p] = median(a, n[p]); medianPainted[p] = median(b, n[p])
            medianKiB[p] = median(c, n[p]); medianCpu[p] = median(d, n[p])
        }
        printf "%d runs each, interleaved; medians, and ratios to the bare Qt window\n", runs
        printf "%-34s %7s %8s %9s %7s %6s %6s %6s %6s\n", "", "map ms", "paint ms", "RSS KiB",
               "CPU ms", "map", "paint", "RSS", "CPU"
        for (i = 1; i <= programs; i++) {
            p = order[i]
            printf "%-34s %7.1f %8.1f %9d %7.1f %6.3f %6.3f %6.3f %6.3f\n",
                   p == "bare" ? "bare Qt window" : p, medianMapped[p], medianPainted[p],
                   medianKiB[p], medianCpu[p], medianMapped[p] / medianMapped["bare"],
                   medianPainted[p] / medianPainted["bare"], medianKiB[p] / medianKiB["bare"],
                   medianCpu[p] / medianCpu["bare"]
        }
    }'
