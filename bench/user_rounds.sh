#!/bin/bash
# Resident memory a user's rounds leave behind, seen from outside the program: clicks
# "starten", waits until the turtle window is maximized and painted white, clicks "Zeichne",
# waits until the square is on the screen, clicks "turtleende", waits until the window is
# gone; ROUNDS times. Reads the program's VmRSS after every round and prints what each round
# after round FROM (default 1) kept, on average.
#   scripts/with-x.sh bench/user_rounds.sh PROGRAM ROUNDS [FROM]
# (XVFB_GEOMETRY=1920x1080x24 for the screen the figures in bench/README.md were taken on.)
set -euo pipefail
rounds="${2:?usage: $0 PROGRAM ROUNDS [FROM]}"
from="${3:-1}"
source "$(dirname "$0")/../tests/e2e/driver.sh" "$1"
[ "$rounds" -gt "$from" ] || fail "ROUNDS must be more than FROM"

start_program
declare -a resident
for round in $(seq "$rounds"); do
    user_round
    resident[round]=$(resident_kib)
done
end_program
expect_exit 0

echo "VmRSS (KiB) after each round: ${resident[*]}"
screen=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
awk -v screen="$screen" -v rounds="$rounds" -v from="$from" -v first="${resident[1]}" \
    -v start="${resident[from]}" -v last="${resident[rounds]}" 'BEGIN {
    printf "%s, %d rounds: VmRSS after round 1 %d KiB, after round %d %d KiB, after round %d %d KiB; " \
        "kept per round after round %d: %.1f KiB\n", screen, rounds, first, from, start, rounds,
        last, from, (last - start) / (rounds - from)
}'
