#!/bin/bash
# "starten" opens a maximized white turtle window with its three controls; "turtleende"
# hides it; "&Close" ends the program with status 0.
source "$(dirname "$0")/lib.sh"

start_program
click_at "$main_window" 173 78 # the middle of "starten"
turtle=$(wait_for_window '^turtlegraphik$')
wait_maximized "$turtle"
client_area "$turtle"
# White away from the controls; the panel in the style's window colour along its right
# part; both buttons with dark caption pixels inside.
turtle_window_drawn() {
    local picture
    picture=$(shot opened)
    client_area "$turtle"
    [ "$(count_other_than "$picture" '#FFFFFF' $((client_x + 300)) $((client_y + 200)) 200 200)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#FFFFFF' $((client_x + 165)) $((client_y + 10)) 15 20)" -eq 300 ] &&
        [ "$(count_other_than "$picture" '#EFEFEF' $((client_x + 12)) $((client_y + 12)) 50 15)" -gt 20 ] &&
        [ "$(count_other_than "$picture" '#EFEFEF' $((client_x + 90)) $((client_y + 12)) 60 15)" -gt 20 ]
}
eventually turtle_window_drawn || fail "the turtle window is not white with a panel and two buttons"

click_at "$turtle" 38 19 # "turtleende"
wait_unmapped "$turtle"
expect_running
is_mapped "$main_window" || fail "the main window went away"

click_at "$main_window" 176 240 # "&Close"
expect_exit 0
echo "PASS: starten, turtleende, Close"
