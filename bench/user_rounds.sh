#!/bin/bash
# Resident memory a user's rounds leave behind, seen from outside the program: clicks
# "starten", waits until the turtle window is maximized and painted white, clicks "Zeichne",
# waits until the square's bottom edge is on the screen, clicks "turtleende", waits until the
# window is gone; ROUNDS times. Reads the program's VmRSS after every round and prints what
# each round after round FROM (default 1) kept, on average.
#   scripts/with-x.sh bench/user_rounds.sh PROGRAM ROUNDS [FROM]
# (XVFB_GEOMETRY=1920x1080x24 for the screen the figures in bench/README.md were taken on.)
set -euo pipefail
rounds="${2:?usage: $0 PROGRAM ROUNDS [FROM]}"
from="${3:-1}"
source "$(dirname "$0")/../tests/e2e/lib.sh" "$1"
[ "$rounds" -gt "$from" ] || fail "ROUNDS must be more than FROM"

screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')

# Prints the colours (RRGGBB) of the given points (x,y ...) of the client area last measured
# by client_area, from one picture of the screen.
client_pixels() {
    local picture="$shots/screen.rgb" point
    import -silent -window root -depth 8 "rgb:$picture"
    for point in "$@"; do
        od -An -tx1 -N3 -j $((((client_y + ${point#*,}) * screen_width + client_x + ${point%,*}) * 3)) \
            "$picture" | tr -d ' \n'
        echo
    done
}

# White where the window was before it was maximized and where it reaches only maximized:
# what was there before it painted is the main window's grey and the screen's black.
turtle_painted() {
    [ "$(client_pixels 300,300 $((client_width - 20)),$((client_height - 20)) | sort -u)" = ffffff ]
}

square_painted() {
    [ "$(client_pixels 300,150)" = 000000 ]
}

# Finds the turtle window just shown. It is looked up afresh every round: a hidden window's X
# window id may be given back and then reused.
find_turtle() {
    for _ in $(seq 200); do
        turtle=$(xdotool search --onlyvisible --limit 1 --name '^turtlegraphik$') && return 0
        sleep 0.05
    done
    fail "round $1: no turtle window"
}

user_round() {
    click_at "$main_window" 173 78 # "starten"
    find_turtle "$1"
    wait_maximized "$turtle" # leaves the client area measured
    eventually turtle_painted || fail "round $1: the turtle window was not painted"
    click_at "$turtle" 120 19 # "Zeichne"
    eventually square_painted || fail "round $1: no square"
    click_at "$turtle" 38 19 # "turtleende"
    wait_unmapped "$turtle"
}

start_program
declare -a resident
for round in $(seq "$rounds"); do
    user_round "$round"
    resident[round]=$(awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status")
done
xdotool windowactivate --sync "$main_window" key --clearmodifiers alt+c
expect_exit 0

echo "VmRSS (KiB) after each round: ${resident[*]}"
screen=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
awk -v screen="$screen" -v rounds="$rounds" -v from="$from" -v first="${resident[1]}" \
    -v start="${resident[from]}" -v last="${resident[rounds]}" 'BEGIN {
    printf "%s, %d rounds: VmRSS after round 1 %d KiB, after round %d %d KiB, after round %d %d KiB; " \
        "kept per round after round %d: %.1f KiB\n", screen, rounds, first, from, start, rounds,
        last, from, (last - start) / (rounds - from)
}'
