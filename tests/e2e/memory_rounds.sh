#!/bin/bash
# Rounds of "starten", "Zeichne" and "turtleende", clicked as a user does, leave the program
# hardly bigger: a hidden turtle window keeps its object and state, not its backing store or
# native window. The first rounds fill caches that every later window shares, so only the
# rounds after them count.
#   scripts/with-x.sh tests/e2e/memory_rounds.sh PROGRAM   (XVFB_GEOMETRY=1920x1080x24)
source "$(dirname "$0")/driver.sh"
rounds=30
from=5
budget_kib=64

start_program
for round in $(seq "$rounds"); do
    user_round
    [ "$round" -ne "$from" ] || before=$(resident_kib)
done
after=$(resident_kib)
end_program
expect_exit 0

kept=$(awk -v a="$after" -v b="$before" -v n=$((rounds - from)) 'BEGIN { printf "%.1f", (a - b) / n }')
echo "VmRSS after round $from: $before KiB, after round $rounds: $after KiB"
awk -v kept="$kept" -v budget="$budget_kib" 'BEGIN { exit !(kept <= budget) }' ||
    fail "each round keeps $kept KiB, more than $budget_kib KiB"
echo "PASS: each round keeps $kept KiB"
