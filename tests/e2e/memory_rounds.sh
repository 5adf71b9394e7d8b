#!/bin/bash
# Rounds of "starten", "Zeichne" and "turtleende", clicked as a user does, leave the program
# hardly bigger: a hidden turtle window keeps its object and state, not its backing store or
# native window. The first rounds fill caches that every later window shares, so only the
# rounds after them count.
#   scripts/with-x.sh tests/e2e/memory_rounds.sh PROGRAM   (XVFB_GEOMETRY=1920x1080x24)
set -euo pipefail
rounds=30
from=5
budget_kib=64

report=$("$(dirname "$0")/../../bench/user_rounds.sh" "$1" "$rounds" "$from")
echo "$report"
kept=$(sed -n 's/.*kept per round after round [0-9]*: \([-0-9.]*\) KiB$/\1/p' <<<"$report")
[ -n "$kept" ] || { echo "FAIL: no figure in the report" >&2; exit 1; }
awk -v kept="$kept" -v budget="$budget_kib" 'BEGIN { exit !(kept <= budget) }' ||
    { echo "FAIL: each round keeps $kept KiB, more than $budget_kib KiB" >&2; exit 1; }
echo "PASS: each round keeps $kept KiB"
