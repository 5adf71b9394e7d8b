#!/bin/bash
# "Zeichne" draws the square's three visible edges on the exact screen pixels, and they are
# still there after the window was covered and after it was minimized and restored.
source "$(dirname "$0")/lib.sh"

# The bottom edge and the two side edges, from the top of the client area down to home.
check_square() {
    local picture="$1" when="$2"
    client_area "$turtle"
    local x=$((client_x + 232)) y=$((client_y + 150))
    [ "$(count_other_than "$picture" '#000000' "$x" "$y" 201 1)" -eq 0 ] ||
        fail "bottom edge missing $when"
    [ "$(count_other_than "$picture" '#000000' "$x" "$client_y" 1 151)" -eq 0 ] ||
        fail "left edge missing $when"
    [ "$(count_other_than "$picture" '#000000' $((x + 200)) "$client_y" 1 151)" -eq 0 ] ||
        fail "right edge missing $when"
    # Nothing beside them: inside the square, and one pixel past each edge.
    [ "$(count_other_than "$picture" '#FFFFFF' $((x + 1)) "$client_y" 199 150)" -eq 0 ] ||
        fail "stray pixels inside the square $when"
    [ "$(count_other_than "$picture" '#FFFFFF' $((x - 1)) $((y + 1)) 203 1)" -eq 0 ] ||
        fail "stray pixels below the square $when"
}

start_program
click_at "$main_window" 173 78
turtle=$(wait_for_window '^turtlegraphik$')
wait_maximized "$turtle"
click_at "$turtle" 120 19 # "Zeichne"
check_square "$(shot drawn)" "after drawing"

# The main window lies over the square's left part until the turtle window is raised.
xdotool windowactivate --sync "$main_window"
covered=$(shot covered)
client_area "$turtle"
[ "$(count_other_than "$covered" '#000000' $((client_x + 232)) $((client_y + 150)) 201 1)" -gt 0 ] ||
    fail "the main window did not cover the square"
xdotool windowactivate --sync "$turtle"
check_square "$(shot uncovered)" "after being covered"

xdotool windowminimize --sync "$turtle"
wait_unmapped "$turtle"
wmctrl -i -a "$turtle"
for _ in $(seq 100); do is_mapped "$turtle" && break; sleep 0.05; done
check_square "$(shot restored)" "after minimize and restore"

xdotool windowactivate --sync "$main_window"
click_at "$main_window" 176 240 # "&Close"
expect_exit 0
echo "PASS: square"
