#!/bin/bash
# A learner's star in a real X server: its turtle window is shown maximized with the star's
# lines on it, and the program ends with status 0 once that window is closed.
#   star_on_screen.sh PROGRAM      (run inside scripts/with-x.sh)
source "$(dirname "$0")/../e2e/lib.sh"

"$program" &
app_pid=$!
turtle=$(wait_for_window '^turtlegraphik$')
wait_maximized "$turtle"
# The star's first line, from home (232, 150) to the right; LineTo leaves its end pixel.
first_line_black() {
    local picture
    picture=$(shot star)
    client_area "$turtle"
    [ "$(count_other_than "$picture" '#000000' $((client_x + 232)) $((client_y + 150)) 200 1)" -eq 0 ] &&
        [ "$(count_other_than "$picture" '#FFFFFF' $((client_x + 232)) $((client_y + 250)) 200 1)" -eq 0 ]
}
eventually first_line_black || fail "no star on the turtle window"
expect_running
wmctrl -i -c "$turtle"
expect_exit 0
echo "PASS: the star is shown, and the program ends when its window is closed"
