#!/bin/bash
# A learner's program, timed from exec to its end, best and median of RUNS runs interleaved
# A B C ..., in one private X server (Xvfb with openbox):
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
    # Milliseconds from exec to the end of the command, which must succeed.
    millis() {
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        end=$(date +%s%N)
        echo $(((end - start) / 1000000))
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
    stat() { # stat NAME: best and median
        sort -n <(awk -v n="$1" "\$1 == n { print \$2 }" "$out/times") |
            awk "{ t[NR] = \$1 } END { print t[1], t[int((NR + 1) / 2)] }"
    }
    read -r py_best py_median < <(stat python_xvfb)
    read -r bare_best bare_median < <(stat bare_offscreen)
    printf "%-16s %8s %8s %18s %18s\n" case best_ms median_ms python/this_best bare/this_best
    for name in "${order[@]}"; do
        read -r best median < <(stat "$name")
        printf "%-16s %8d %8d %18.1f %18.2f\n" "$name" "$best" "$median" \
            "$(echo "$py_best / $best" | bc -l)" "$(echo "$bare_best / $best" | bc -l)"
    done
'
