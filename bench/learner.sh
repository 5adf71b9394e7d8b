#!/bin/bash
# A learner's program, timed from exec to its end (wall clock, and the CPU time the process
# itself used, which a machine busy with other work disturbs less), best and median of RUNS
# runs interleaved A B C ..., in one private X server (Xvfb with openbox):
#   - the dense star, 100,000 moves of forwd(150); lft(144.0007), saved as PNG offscreen,
#     and shown in Xvfb until its last line is on screen;
#   - Python's turtle drawing the same star in Xvfb with tracer(0) and one update();
#   - the same program drawing one line, saved offscreen, next to a bare offscreen Qt
#     application that shows a window and saves a white PNG of its size.
#   bench/learner.sh [RUNS]     (default 7; needs python3-tk)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-7}"
bin="${BENCH_BIN:-$here/build/bench/bench}"
export BENCH_RUNS="$runs" BENCH_BIN="$bin" BENCH_DIR="$here/bench"

"$here/scripts/with-x.sh" bash -c '
    set -euo pipefail
    out="$(mktemp -d)"
    trap "rm -rf \"$out\"" EXIT
    # Milliseconds from exec to the end of the command, which must succeed, and of CPU time
    # (user and system) it used.
    millis() {
        local TIMEFORMAT="%3R %3U %3S"
        { time "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }; } 2>"$out/time"
        awk "{ printf \"%d %d\", \$1 * 1000, (\$2 + \$3) * 1000 }" "$out/time"
    }
    declare -A cases=(
        [star_offscreen]="env QT_QPA_PLATFORM=offscreen $BENCH_BIN/dense_star $out/star.png"
        [star_xvfb]="$BENCH_BIN/dense_star"
        [python_xvfb]="/usr/bin/python3 $BENCH_DIR/dense_star.py"
        [line_offscreen]="env QT_QPA_PLATFORM=offscreen $BENCH_BIN/dense_star $out/line.png 1"
        [bare_offscreen]="env QT_QPA_PLATFORM=offscreen $BENCH_BIN/bare_offscreen $out/bare.png"
    )
    order=(star_offscreen star_xvfb python_xvfb line_offscreen bare_offscreen)
    # One unmeasured run of each fills the file and font caches.
    for name in "${order[@]}"; do millis ${cases[$name]} >/dev/null; done
    for run in $(seq "$BENCH_RUNS"); do
        for name in "${order[@]}"; do echo "$name $(millis ${cases[$name]})"; done
    done >"$out/times"
    stat() { # stat NAME COLUMN: best and median
        sort -n <(awk -v n="$1" -v c="$2" "\$1 == n { print \$c }" "$out/times") |
            awk "{ t[NR] = \$1 } END { print t[1], t[int((NR + 1) / 2)] }"
    }
    read -r py_wall _ < <(stat python_xvfb 2)
    read -r py_cpu _ < <(stat python_xvfb 3)
    read -r bare_wall _ < <(stat bare_offscreen 2)
    read -r bare_cpu _ < <(stat bare_offscreen 3)
    printf "%-15s %7s %7s %7s  %-14s %-14s\n" case wall_ms median cpu_ms \
        "python/this" "this/bare"
    printf "%-15s %7s %7s %7s  %-14s %-14s\n" "" best "" best "wall  cpu" "wall  cpu"
    for name in "${order[@]}"; do
        read -r wall median < <(stat "$name" 2)
        read -r cpu _ < <(stat "$name" 3)
        awk -v n="$name" -v w="$wall" -v m="$median" -v c="$cpu" -v pw="$py_wall" \
            -v pc="$py_cpu" -v bw="$bare_wall" -v bc="$bare_cpu" "BEGIN {
                printf \"%-15s %7d %7d %7d  %5.1f %6.1f   %5.2f %6.2f\n\", n, w, m, c,
                    pw / w, pc / c, w / bw, c / bc }"
    done
'
