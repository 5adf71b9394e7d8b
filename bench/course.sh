#!/bin/bash
# A course's figure (2,000 circles of radius 50, 500 filled squares, 100 words), timed from
# exec to the saved picture, wall clock and the CPU time the process used, best and median of
# RUNS runs interleaved, in one private X server (Xvfb with openbox):
#   - course_figure, saved as PNG offscreen and while its window is shown in Xvfb;
#   - Python's turtle drawing the same figure in Xvfb with tracer(0), one update() and the
#     canvas saved as PostScript.
#   bench/course.sh [RUNS]     (default 7; needs python3-tk)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export BENCH_RUNS="${1:-7}" BENCH_BIN="${BENCH_BIN:-$here/build/bench/bench}" BENCH_DIR="$here/bench"

"$here/scripts/with-x.sh" bash -c '
    set -euo pipefail
    out="$(mktemp -d)"
    trap "rm -rf \"$out\"" EXIT
    millis() {
        local TIMEFORMAT="%3R %3U %3S"
        { time "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }; } 2>"$out/time"
        awk "{ printf \"%d %d\", \$1 * 1000, (\$2 + \$3) * 1000 }" "$out/time"
    }
    declare -A cases=(
        [course_offscreen]="env QT_QPA_PLATFORM=offscreen $BENCH_BIN/course_figure $out/course.png"
        [course_xvfb]="$BENCH_BIN/course_figure $out/course-shown.png"
        [python_xvfb]="/usr/bin/python3 $BENCH_DIR/course_figure.py $out/course.eps"
    )
    order=(course_offscreen course_xvfb python_xvfb)
    # One unmeasured run of each fills the file and font caches.
    for name in "${order[@]}"; do millis ${cases[$name]} >/dev/null; done
    for run in $(seq "$BENCH_RUNS"); do
        for name in "${order[@]}"; do echo "$name $(millis ${cases[$name]})"; done
    done >"$out/times"
    stat() { # stat NAME COLUMN: best and median
        sort -n <(awk -v n="$1" -v c="$2" "\$1 == n { print \$c }" "$out/times") |
            awk "{ t[NR] = \$1 } END { print t[1], t[int((NR + 1) / 2)] }"
    }
    read -r py_wall py_wall_median < <(stat python_xvfb 2)
    read -r py_cpu _ < <(stat python_xvfb 3)
    printf "%-17s %7s %7s %7s  %s\n" case wall_ms median cpu_ms "python/this (best wall, median wall, cpu)"
    for name in "${order[@]}"; do
        read -r wall median < <(stat "$name" 2)
        read -r cpu _ < <(stat "$name" 3)
        awk -v n="$name" -v w="$wall" -v m="$median" -v c="$cpu" -v pw="$py_wall" \
            -v pm="$py_wall_median" -v pc="$py_cpu" "BEGIN {
                printf \"%-17s %7d %7d %7d  %5.1f %5.1f %5.1f\n\", n, w, m, c, pw / w, pm / m, pc / c }"
    done
'
