#!/bin/bash
# "Zeichne" draws the square's three visible edges on the exact screen pixels, and they are
# still there after the window was covered and after it was minimized and restored.
source "$(dirname "$0")/lib.sh"

# The bottom edge and the two side edges, from the top of the client area down to home.
square_shown() {
    local when="$1" picture
    picture=$(shot "$when")
    client_area "$turtle"
    local x=$((client_x + 232)) y=$((client_y + 150))
    [ "$(count_other_than "$picture" '#000000' "$x" "$y" 201 1)" -eq 0 ] ||
        { echo "bottom edge missing $when" >&2; return 1; }
    [ "$(count_other_than "$picture" '#000000' "$x" "$client_y" 1 151)" -eq 0 ] ||
        { echo "left edge missing $when" >&2; return 1; }
    [ "$(count_other_than "$picture" '#000000' $((x + 200)) "$client_y" 1 151)" -eq 0 ] ||
        { echo "right edge missing $when" >&2; return 1; }
    # Nothing beside them: inside the square, and one pixel past each edge.
    [ "$(count_other_than "$picture" '#FFFFFF' $((x + 1)) "$client_y" 199 150)" -eq 0 ] ||
        { echo "stray pixels inside the square $when" >&2; return 1; }
    [ "$(count_other_than "$picture" '#FFFFFF' $((x - 1)) $((y + 1)) 203 1)" -eq 0 ] ||
        { echo "stray pixels below the square $when" >&2; return 1; }
}

square_covered() {
    local picture
    picture=$(shot covered)
    client_area "$turtle"
    [ "$(count_other_than "$picture" '#000000' $((client_x + 232)) $((client_y + 150)) 201 1)" -gt 0 ]
}

start_program
click_at "$main_window" 173 78
turtle=$(wait_for_window '^turtlegraphik$')
wait_maximized "$turtle"
click_at "$turtle" 120 19 # "Zeichne"
eventually square_shown drawn >/dev/null || fail "no square after drawing"

# The main window lies over the square's left part until the turtle window is raised.
xdotool windowactivate --sync "$main_window"
eventually square_covered || fail "the main window did not cover the square"
xdotool windowactivate --sync "$turtle"
eventually square_shown uncovered >/dev/null || fail "square lost after being covered"

xdotool windowminimize --sync "$turtle"
wait_unmapped "$turtle"
wmctrl -i -a "$turtle"
for _ in $(seq 100); do is_mapped "$turtle" && break; sleep 0.05; done
eventually square_shown restored >/dev/null || fail "square lost after minimize and restore"

# Focus is certain once activate returns; being on top is not yet: the keys, not a click.
xdotool windowactivate --sync "$main_window"
xdotool key --clearmodifiers alt+c
expect_exit 0
echo "PASS: square"
