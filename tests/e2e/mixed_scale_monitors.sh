#!/bin/bash
# Two monitors side by side, of device pixel ratios 1 and 2 in either order, the left one
# primary: Form1 keeps its size and layout in logical pixels when moved to the other monitor
# and back, both buttons whole where the layout puts them, in that monitor's device pixels;
# "starten" opens the turtle window maximized on the monitor of Form1, white, and "Zeichne"
# draws the square there at that monitor's ratio; moved to the other monitor, the maximized
# window stays maximized there and keeps its square.
#   XVFB_GEOMETRY=2560x1024x24 scripts/with-x.sh tests/e2e/mixed_scale_monitors.sh PROGRAM
source "$(dirname "$0")/driver.sh"
source "$(dirname "$0")/form1_buttons.sh"

monitor_left() {
    case "$1" in
    LEFT) echo 0 ;;
    RIGHT) echo "$monitor_width" ;;
    esac
}

# Whether a client area (from client_area) lies on MONITOR.
on_monitor() {
    local left
    left=$(monitor_left "$1")
    [ "$client_x" -ge "$left" ] && [ $((client_x + client_width)) -le $((left + monitor_width)) ]
}

# Form1 on MONITOR, at that monitor's ratio, both buttons whole.
form1_whole_on() {
    client_area "$main_window"
    if ! on_monitor "$1"; then
        echo "Form1 at x = $client_x, ${client_width} wide, is not on $1" >"$shots/why"
        return 1
    fi
    form1_buttons_whole "${ratio[$1]}"
}

# Moves Form1's frame to X,Y, as the window manager does when the user drags it, and waits
# for it to be whole on MONITOR.
move_form1() {
    xdotool windowmove --sync "$main_window" "$1" "$2"
    wait_until 10 form1_whole_on "$3" ||
        fail "Form1 moved to $3 (${ratio[$3]}x) in ${order}: $(cat "$shots/why")"
    echo "ok: Form1 whole on $3 (${ratio[$3]}x)"
}

# The turtle window maximized on MONITOR by the window manager, and painted white there.
turtle_maximized_on() {
    local inside corner
    client_area "$turtle"
    if [ "$client_x" -ne "$(monitor_left "$1")" ] || [ "$client_width" -ne "$monitor_width" ]; then
        echo "the turtle window's client area is at x = $client_x, $client_width wide," \
            "not filling $1" >"$shots/why"
        return 1
    fi
    if ! xprop -id "$turtle" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; then
        echo "the window manager has not maximized the turtle window" >"$shots/why"
        return 1
    fi
    inside=$(colour_at $((client_x + $(px 300))) $((client_y + $(px 300))))
    corner=$(colour_at $((client_x + client_width - 20)) $((client_y + client_height - 20)))
    [ "$inside,$corner" = "#FFFFFF,#FFFFFF" ] && return 0
    echo "not painted white: $inside in the layout's area, $corner in the far corner" >"$shots/why"
    return 1
}

# "starten" in Form1, which is on MONITOR; the turtle window opens maximized there and
# "Zeichne" draws the square at that monitor's ratio.
draw_from() {
    scale="${ratio[$1]}"
    click_button "$main_window" starten
    turtle=$(find_window '^turtlegraphik$')
    wait_until 10 turtle_maximized_on "$1" ||
        fail "starten on $1 (${ratio[$1]}x) in ${order}: $(cat "$shots/why")"
    draw_square
    echo "ok: turtle window maximized on $1 (${ratio[$1]}x), square drawn"
}

# Moves the maximized turtle window to MONITOR, as the window manager does when the user
# drags it there by its title bar; it is to stay maximized, white, with its square.
move_turtle_to() {
    local left
    left=$(monitor_left "$1")
    xdotool windowmove --sync "$turtle" $((left + 100)) 100
    scale="${ratio[$1]}"
    wait_until 10 turtle_maximized_on "$1" ||
        fail "the turtle window moved to $1 (${ratio[$1]}x) in ${order}: $(cat "$shots/why")"
    wait_until 10 square_shown ||
        fail "the square after the move to $1 in ${order}: $(cat "$shots/why")"
    echo "ok: turtle window still maximized on $1 (${ratio[$1]}x), square kept"
}

# LEFT and RIGHT, of 1280x1024 each (monitor_width); Qt makes a screen of each, by that name.
two_monitors LEFT_PRIMARY
declare -A ratio
for order in "LEFT=1;RIGHT=2" "LEFT=2;RIGHT=1"; do
    echo "$order"
    ratio[LEFT]=${order:5:1} ratio[RIGHT]=${order:13:1}
    start_program QT_SCREEN_SCALE_FACTORS="$order"
    wait_until 10 form1_whole_on LEFT ||
        fail "Form1 on the primary monitor in ${order}: $(cat "$shots/why")"
    move_form1 1600 200 RIGHT
    move_form1 100 200 LEFT
    move_form1 1600 200 RIGHT

    draw_from RIGHT
    move_turtle_to LEFT
    click_button "$turtle" turtleende
    wait_unmapped "$turtle"

    move_form1 100 200 LEFT
    scale="${ratio[LEFT]}"
    draw_from LEFT
    move_turtle_to RIGHT

    end_program
    expect_exit 0
done
echo "PASS: mixed-scale monitors"
