#!/bin/bash
# "starten" opens a maximized white turtle window with its three controls; "turtleende"
# hides it; "&Close" ends the program with status 0.
source "$(dirname "$0")/driver.sh"

start_program
open_turtle_window
# White away from the controls; the panel in the style's window colour along its right
# part; both buttons with dark caption pixels inside.
turtle_window_drawn() {
    client_area "$turtle"
    pixels_hold "$(shot opened)" <<EOF
all #FFFFFF $((client_x + 300)) $((client_y + 200)) 200 200 the client area
none #FFFFFF $((client_x + 165)) $((client_y + 10)) 15 20 the panel right of Zeichne
not-all #EFEFEF $((client_x + 12)) $((client_y + 12)) 50 15 the caption of turtleende
not-all #EFEFEF $((client_x + 90)) $((client_y + 12)) 60 15 the caption of Zeichne
EOF
}
wait_until 10 turtle_window_drawn ||
    fail "the turtle window is not white with a panel and two buttons: $(cat "$shots/why")"

# The desktop knows both windows as the turtle program's, by its id.
for window in "$main_window" "$turtle"; do
    class=$(xprop -id "$window" WM_CLASS)
    [[ $class == *'"de.turtlegraphik.Turtle"' ]] || fail "the window's class is not the program's id: $class"
done

click_button "$turtle" turtleende
wait_unmapped "$turtle"
expect_running

click_button "$main_window" Close
expect_exit 0
echo "PASS: starten, turtleende, Close"
