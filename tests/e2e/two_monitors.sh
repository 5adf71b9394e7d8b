#!/bin/bash
# Two monitors side by side, either one primary: Form1 sits at (234,141) from the primary
# monitor's corner; "starten" opens the turtle window maximized on the monitor of the window
# it was pressed in, there too once Form1 has been moved to the other monitor, and "Zeichne"
# draws the square on the exact pixels there.
#   XVFB_GEOMETRY=2560x1024x24 scripts/with-x.sh tests/e2e/two_monitors.sh PROGRAM LEFT_PRIMARY|RIGHT_PRIMARY
source "$(dirname "$0")/driver.sh"

two_monitors "$2"
start_program

frame_extents() {
    read -r left _ top bottom < <(xprop -id "$1" -notype _NET_FRAME_EXTENTS |
        grep -oE '[0-9]+' | tr '\n' ' ')
    [ -n "${bottom:-}" ]
}
# Sets frame_x and frame_y, the frame's top left corner.
frame_at() { # WINDOW X Y
    frame_extents "$1" || return 1
    client_area "$1"
    frame_x=$((client_x - left)) frame_y=$((client_y - top))
    [ "$frame_x,$frame_y" = "$2,$3" ]
}
wait_until 10 frame_at "$main_window" $((primary_left + 234)) 141 ||
    fail "Form1's frame is at (${frame_x:-?},${frame_y:-?}), expected ($((primary_left + 234)),141)"
echo "ok: Form1 at (234,141) on the primary monitor, whose left edge is at $primary_left"

# The turtle window fills the monitor whose left edge is at $1, frame and all.
round_on_monitor() {
    open_turtle_window
    wait_until 10 frame_at "$turtle" "$1" 0 ||
        fail "the maximized turtle window's frame is at (${frame_x:-?},${frame_y:-?}), expected ($1,0)"
    [ $((top + client_height + bottom)) -eq "$monitor_height" ] ||
        fail "the maximized turtle window is $((top + client_height + bottom)) high with its frame," \
            "the monitor $monitor_height"
    draw_square
    click_button "$turtle" turtleende
    wait_unmapped "$turtle"
    echo "ok: the turtle window maximized on the monitor at $1, the square exact there"
}
round_on_monitor "$primary_left"

xdotool windowmove --sync "$main_window" $((other_left + 300)) 200
round_on_monitor "$other_left"

end_program
expect_exit 0
echo "PASS: two monitors, $2"
