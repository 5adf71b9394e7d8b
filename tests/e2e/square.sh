#!/bin/bash
# "Zeichne" draws the square's three visible edges on the exact screen pixels, and they are
# still there after the window was covered and after it was minimized and restored.
source "$(dirname "$0")/driver.sh"

# The main window lies over the square's left part until the turtle window is raised.
square_covered() {
    client_area "$turtle"
    pixels_hold "$(shot covered)" <<EOF
not-all #000000 $((client_x + 232)) $((client_y + 150)) 201 1 the bottom edge
EOF
}

start_program
open_turtle_window
draw_square

xdotool windowactivate --sync "$main_window"
wait_until 10 square_covered || fail "the main window did not cover the square"
xdotool windowactivate --sync "$turtle"
wait_until 10 square_shown || fail "square lost after being covered: $(cat "$shots/why")"

xdotool windowminimize --sync "$turtle"
wait_unmapped "$turtle"
wmctrl -i -a "$turtle"
wait_until 10 is_mapped "$turtle" || fail "the turtle window was not restored"
wait_until 10 square_shown || fail "square lost after minimize and restore: $(cat "$shots/why")"

end_program
expect_exit 0
echo "PASS: square"
