#!/bin/bash
# Start-up in a real X server: from exec until the main window is mapped, and resident
# memory half a second later, for the program and for a bare Qt window with one button,
# interleaved A B A B. Prints the medians and their ratios.
#   bench/startup.sh [RUNS]        (default 15; needs the bench preset built)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
bin=build/bench
export BENCH_RUNS="$runs" BENCH_BIN="$bin"

scripts/with-x.sh bash -c '
    set -euo pipefail
    measure() { "$BENCH_BIN/bench/waitmapped" "$1" "$2"; }
    # One unmeasured start of each fills the file and font caches.
    measure Form1 "$BENCH_BIN/turtle" >/dev/null
    measure bare "$BENCH_BIN/bench/barewindow" >/dev/null
    for run in $(seq "$BENCH_RUNS"); do
        echo "turtle $(measure Form1 "$BENCH_BIN/turtle")"
        echo "bare $(measure bare "$BENCH_BIN/bench/barewindow")"
    done
' | awk -v runs="$runs" '
    function median(list, count,    sorted, i, j, t) {
        for (i = 1; i <= count; i++) sorted[i] = list[i]
        for (i = 1; i <= count; i++)
            for (j = i + 1; j <= count; j++)
                if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
        return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
    }
    { n[$1]++; ms[$1, n[$1]] = $2; kib[$1, n[$1]] = $3 }
    END {
        for (p in n) {
            for (i = 1; i <= n[p]; i++) { a[i] = ms[p, i]; b[i] = kib[p, i] }
            medianMs[p] = median(a, n[p]); medianKiB[p] = median(b, n[p])
        }
        printf "%d runs each, interleaved\n", runs
        printf "%-8s %14s %16s\n", "", "mapped (ms)", "resident (KiB)"
        printf "%-8s %14.1f %16d\n", "turtle", medianMs["turtle"], medianKiB["turtle"]
        printf "%-8s %14.1f %16d\n", "bare Qt", medianMs["bare"], medianKiB["bare"]
        printf "%-8s %14.3f %16.3f\n", "ratio", medianMs["turtle"] / medianMs["bare"],
               medianKiB["turtle"] / medianKiB["bare"]
    }'
