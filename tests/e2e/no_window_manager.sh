#!/bin/bash
# Without a window manager nobody frames, places or maximizes windows for the program: the
# main window sits at its layout place, a maximized turtle window takes the whole screen
# itself, and the square lands on the screen pixels the turtle coordinates name.
#   WITH_WM=0 scripts/with-x.sh tests/e2e/no_window_manager.sh PROGRAM
source "$(dirname "$0")/lib.sh"

xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    fail "a window manager is running; run with WITH_WM=0"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2}
                                                          END {print w, h}')

start_program
client_area "$main_window"
[ "$client_x,$client_y" = 234,141 ] || fail "Form1 is at ($client_x,$client_y), expected (234,141)"

click_at "$main_window" 173 78 # "starten"
turtle=$(wait_for_window '^turtlegraphik$')
covers_screen() {
    client_area "$turtle"
    [ "$client_x,$client_y ${client_width}x$client_height" = "0,0 ${screen_width}x$screen_height" ]
}
eventually covers_screen || fail "the maximized turtle window is at ($client_x,$client_y)" \
    "${client_width}x$client_height, expected to cover the ${screen_width}x$screen_height screen"

click_at "$turtle" 120 19 # "Zeichne"
# The bottom edge from (232,150) to (432,150), the sides from there up to the screen's top
# edge, white inside and one pixel past each end.
square_on_screen() {
    local picture
    picture=$(shot drawn)
    [ "$(count_other_than "$picture" '#000000' 232 150 201 1)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#000000' 232 0 1 150)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#000000' 432 0 1 150)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#FFFFFF' 233 0 199 150)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#FFFFFF' 231 150 1 1)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#FFFFFF' 433 150 1 1)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#FFFFFF' 231 151 203 1)" -eq 0 ]
}
eventually square_on_screen || fail "no square with its bottom edge at (232..432,150) on the screen"

# No window manager to activate windows: give the main window the keyboard directly.
xdotool windowfocus --sync "$main_window"
xdotool key --clearmodifiers alt+c
expect_exit 0
echo "PASS: no window manager"
