#!/bin/bash
# "starten" opens a maximized white turtle window with its three controls; "turtleende"
# hides it; "&Close" ends the program with status 0.
source "$(dirname "$0")/lib.sh"

start_program
click_at "$main_window" 173 78 # the middle of "starten"
turtle=$(wait_for_window '^turtlegraphik$')
wait_maximized "$turtle"
client_area "$turtle"
picture=$(shot opened)

# White, away from the controls.
[ "$(count_other_than "$picture" '#FFFFFF' $((client_x + 300)) $((client_y + 200)) 200 200)" -eq 0 ] ||
    fail "the turtle window is not white"
# The panel in the style's window colour, not white, along its right part.
[ "$(count_other_than "$picture" '#FFFFFF' $((client_x + 165)) $((client_y + 10)) 15 20)" -eq 300 ] ||
    fail "no panel at the top left"
# Both buttons show their captions: dark text pixels inside each.
[ "$(count_other_than "$picture" '#EFEFEF' $((client_x + 12)) $((client_y + 12)) 50 15)" -gt 20 ] ||
    fail "no turtleende caption"
[ "$(count_other_than "$picture" '#EFEFEF' $((client_x + 90)) $((client_y + 12)) 60 15)" -gt 20 ] ||
    fail "no Zeichne caption"

click_at "$turtle" 38 19 # "turtleende"
wait_unmapped "$turtle"
expect_running
is_mapped "$main_window" || fail "the main window went away"

click_at "$main_window" 176 240 # "&Close"
expect_exit 0
echo "PASS: starten, turtleende, Close"
