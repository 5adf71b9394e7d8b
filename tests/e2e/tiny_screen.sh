#!/bin/bash
# The main window keeps its place (234,141) wherever its frame fits the screen's available
# area; where it does not, it moves no further than needed, its top-left corner first, so
# that "starten" can be reached. Run it on several screens (XVFB_GEOMETRY).
#   tests/e2e/tiny_screen.sh PROGRAM
source "$(dirname "$0")/driver.sh"

start_program

# The window manager's available area; the whole screen when it names none.
area=$(xprop -root -notype _NET_WORKAREA | grep -oE '[0-9]+' | head -4 | tr '\n' ' ' || true)
[ -n "$area" ] || area=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print 0, 0, w, h}')
read -r area_x area_y area_width area_height <<<"$area"

# The frame's left, right, top and bottom widths, once the window manager has framed it.
frame_extents() {
    read -r left right top bottom < <(xprop -id "$main_window" -notype _NET_FRAME_EXTENTS |
        grep -oE '[0-9]+' | tr '\n' ' ')
    [ -n "${bottom:-}" ]
}
wait_until 10 frame_extents || fail "Form1 got no frame"
client_area "$main_window"
frame_width=$((left + client_width + right))
frame_height=$((top + client_height + bottom))

# Its own place, or as far towards it as the area allows, the top-left corner before the rest.
place() { # LAYOUT AREA_START AREA_LENGTH LENGTH
    local end=$(($2 + $3 - $4))
    local at=$(($1 < end ? $1 : end))
    echo $((at > $2 ? at : $2))
}
want_x=$(place 234 "$area_x" "$area_width" "$frame_width")
want_y=$(place 141 "$area_y" "$area_height" "$frame_height")
where="${frame_width}x${frame_height} frame on a ${area_width}x${area_height}+$area_x+$area_y area"

# What the program asks the window manager for...
asks_for_place() {
    read -r asked_x asked_y < <(xprop -id "$main_window" WM_NORMAL_HINTS |
        sed -nE 's/.*(user|program) specified location: (-?[0-9]+), (-?[0-9]+).*/\2 \3/p')
    [ "${asked_x:-none},${asked_y:-none}" = "$want_x,$want_y" ]
}
wait_until 10 asks_for_place ||
    fail "Form1 asks for (${asked_x:-none},${asked_y:-none}), expected ($want_x,$want_y) for a $where"

# ... and where openbox puts it: the frame's top-left corner at the asked place.
frame_at_place() {
    client_area "$main_window"
    [ $((client_x - left)),$((client_y - top)) = "$want_x,$want_y" ]
}
wait_until 10 frame_at_place ||
    fail "Form1's frame is at ($((client_x - left)),$((client_y - top))), expected ($want_x,$want_y) for a $where"

# "starten", all of it, must lie in the area.
button_x=$((client_x + 103)) button_y=$((client_y + 58))
[ "$button_x" -ge "$area_x" ] && [ "$button_y" -ge "$area_y" ] &&
    [ $((button_x + 141)) -le $((area_x + area_width)) ] &&
    [ $((button_y + 40)) -le $((area_y + area_height)) ] ||
    fail "\"starten\" at ($button_x,$button_y) 141x40 is not within the ${area_width}x${area_height} area"

click_button "$main_window" starten
find_window '^turtlegraphik$' >/dev/null
end_program
expect_exit 0
echo "PASS: main window at ($want_x,$want_y) for a $where"
