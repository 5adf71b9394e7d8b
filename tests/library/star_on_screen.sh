#!/bin/bash
# A learner's star in a real X server: its turtle window is shown maximized with the star's
# lines on it, and the program ends with status 0 once that window is closed.
#   star_on_screen.sh PROGRAM      (run inside scripts/with-x.sh)
source "$(dirname "$0")/../e2e/driver.sh"

# A learner's program has no main window to wait for.
"$program" &
app_pid=$!
turtle=$(find_window '^turtlegraphik$') || fail "no turtle window"
wait_until 10 turtle_maximized || fail "the turtle window was not maximized: $(cat "$shots/why")"
# The star's first line, from home (232, 150) to the right; LineTo leaves its end pixel. The
# turtle, back at home facing right, covers the line's first 13 pixels.
first_line_black() {
    client_area "$turtle"
    pixels_hold "$(shot star)" <<EOF2
all #000000 $((client_x + 245)) $((client_y + 150)) 187 1 the first line
all #FFFFFF $((client_x + 232)) $((client_y + 250)) 200 1 below it
all #43A047 $((client_x + 237)) $((client_y + 150)) 1 1 the turtle at home
EOF2
}
wait_until 10 first_line_black || fail "no star on the turtle window: $(cat "$shots/why")"
kill -0 "$app_pid" 2>/dev/null || fail "the program has ended"
# The learner's program goes by its own name on the desktop, not by the turtle program's id.
class=$(xprop -id "$turtle" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "star", "star"' ] || fail "the window's class is not the program's name: $class"
wmctrl -i -c "$turtle"
expect_exit 0
echo "PASS: the star is shown, and the program ends when its window is closed"
