#!/bin/bash
# Without a window manager nobody frames, places or maximizes windows for the program: the
# main window sits at its layout place, a maximized turtle window takes the whole screen
# itself, and the square lands on the screen pixels the turtle coordinates name.
#   WITH_WM=0 scripts/with-x.sh tests/e2e/no_window_manager.sh PROGRAM
source "$(dirname "$0")/driver.sh"

xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    fail "a window manager is running; run with WITH_WM=0"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2}
                                                          END {print w, h}')

start_program
client_area "$main_window"
[ "$client_x,$client_y" = 234,141 ] || fail "Form1 is at ($client_x,$client_y), expected (234,141)"

open_turtle_window
covers_screen() {
    client_area "$turtle"
    [ "$client_x,$client_y ${client_width}x$client_height" = "0,0 ${screen_width}x$screen_height" ]
}
wait_until 10 covers_screen || fail "the maximized turtle window is at ($client_x,$client_y)" \
    "${client_width}x$client_height, expected to cover the ${screen_width}x$screen_height screen"

# The client area's top left is the screen's: the square on the pixels the turtle names.
draw_square

end_program
expect_exit 0
echo "PASS: no window manager"
