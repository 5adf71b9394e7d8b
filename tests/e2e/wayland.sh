#!/bin/bash
# The program as a native Wayland client (run under scripts/with-weston.sh, at any output
# scale): it writes nothing to stderr; "starten" opens the turtle window maximized and in
# front; "Zeichne" draws the square on the exact device pixels; "turtleende" hides the
# window; Alt+C on the main window ends the program with status 0.
# Set SQUARE_SHOT to a file name to keep the picture of the drawn square.
source "$(dirname "$0")/driver.sh"

[ -n "${WESTON_X11_WINDOW:-}" ] || fail "run this under scripts/with-weston.sh"
scale="$WESTON_SCALE"
s="$scale"
# Everything below is in device pixels: the pixels of weston's X window and of screenshots.
out_w=$((WESTON_WIDTH * s)) out_h=$((WESTON_HEIGHT * s))
# Qt draws the window frame itself (its "bradient" decorations), maximized or not.
frame_side=$((3 * s)) frame_top=$((30 * s))

# The box around the pixels that are (of) or are not (other_than) a colour, as WxH+X+Y;
# with a fourth word, solid, only around parts at least five pixels across in both
# directions: a pointer's softened edge may hold a few pixels of any grey.
box() {
    local picture="$1" which="$2" colour="$3" mask
    mask=(-fill black +opaque "$colour" -fill white -opaque "$colour")
    [ "$which" = of ] || mask+=(-negate)
    [ "${4:-}" != solid ] || mask+=(-morphology Open Square:2)
    convert "$picture" -alpha off "${mask[@]}" -bordercolor black -border 1 -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '{ printf "%dx%d+%d+%d", $1, $2, $3 - 1, $4 - 1 }'
}

# The pointer comes into weston's window from just past its bottom right corner.
read -r out_x out_y < <(xwininfo -id "$WESTON_X11_WINDOW" | awk '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
[ $((out_x + out_w)) -lt "$screen_w" ] && [ $((out_y + out_h)) -lt "$screen_h" ] ||
    fail "no room beside weston's window for the pointer"

unset QT_LOGGING_RULES QT_DEBUG_PLUGINS QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION
# Without DISPLAY the program cannot reach the X server weston runs in, only weston.
start_program -u DISPLAY 2>"$shots/stderr"

# Weston puts a new window at a random place: the main window is the one thing in the
# style's window colour, frame included, wherever weston draws the pointer. Found when two
# pictures in a row agree.
main_box=""
main_window_shown() {
    local found
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    found=$(box "$(shot main)" of '#EFEFEF' solid)
    [ "$found" = "$main_box" ] && [ "${found%%x*}" -gt $((2 * frame_side)) ] && return 0
    main_box="$found"
    return 1
}
wait_until 30 main_window_shown || fail "no main window (last box $main_box)"
IFS='x+' read -r _ _ main_x main_y <<<"$main_box"
click_button "@$((main_x + frame_side)),$((main_y + frame_top))" starten

client_x=$frame_side client_y=$frame_top
client_w=$((out_w - 2 * frame_side)) client_h=$((out_h - frame_top - frame_side))
# Weston keeps drawing the pointer where it was last: it rests on the turtle window's panel,
# right of its buttons, out of the way of what is checked.
rest_pointer_on_panel() { point_in_weston $((client_x + 168 * s)) $((client_y + 4 * s)); }
rest_pointer_on_panel

turtle_in_front() {
    local corner=$((4 * s))
    # Nothing of the desktop shows, but in the frame's rounded corners. The client area is
    # white up to its edges, right of the panel and below it: nothing of the main window shows
    # through. Around it is Qt's frame, without a white pixel.
    pixels_hold "$(shot starten)" <<EOF
none $WESTON_BACKGROUND $corner 0 $((out_w - 2 * corner)) $out_h desktop between the corners
none $WESTON_BACKGROUND 0 $corner $out_w $((out_h - 2 * corner)) desktop beside the corners
all #FFFFFF $((client_x + 200 * s)) $client_y $((client_w - 200 * s)) $client_h client area right of the panel
all #FFFFFF $client_x $((client_y + 60 * s)) $client_w $((client_h - 60 * s)) client area below the panel
none #FFFFFF 0 0 $out_w $frame_top title bar
none #FFFFFF 0 $client_y $frame_side $client_h left side of the frame
none #FFFFFF $((out_w - frame_side)) $client_y $frame_side $client_h right side of the frame
none #FFFFFF 0 $((out_h - frame_side)) $out_w $frame_side bottom of the frame
EOF
}
wait_until 30 turtle_in_front || fail "the turtle window is not maximized in front: $(<"$shots/why")"

click_button "@$client_x,$client_y" Zeichne
rest_pointer_on_panel

# The square from home (232,150) with 200 pixel sides, each line s device pixels wide, and
# white everywhere else right of and below it.
square_drawn() {
    local right=$((client_x + 432 * s)) bottom=$((client_y + 150 * s))
    pixels_hold "$(shot square)" < <(
        square_table "$client_x" "$client_y" "$s"
        echo "all #FFFFFF $((right + 9 * s)) $client_y $((client_x + client_w - right - 9 * s)) $client_h right of the square"
        echo "all #FFFFFF $client_x $((bottom + 9 * s)) $client_w $((client_y + client_h - bottom - 9 * s)) below the square"
    )
}
wait_until 30 square_drawn || fail "the square is not on its pixels: $(<"$shots/why")"
[ -z "${SQUARE_SHOT:-}" ] || convert "$shots/square.ppm" "$SQUARE_SHOT"

click_button "@$client_x,$client_y" turtleende
# Now the pointer rests on the main window's title bar.
point_in_weston $((main_x + 60 * s)) $((main_y + 10 * s))
# Only the main window is left, where it was.
turtle_hidden() { [ "$(box "$(shot turtleende)" other_than "$WESTON_BACKGROUND")" = "$main_box" ]; }
wait_until 30 turtle_hidden || fail "the turtle window is still shown"
expect_running

# A click on an empty spot of the main window makes it the active one, for the keys.
click_at_screen $((main_x + frame_side + 10 * s)) $((main_y + frame_top + 10 * s))
expect_running
end_program
expect_exit 0 30

if [ -s "$shots/stderr" ]; then
    cat "$shots/stderr" >&2
    fail "the program wrote to stderr under Wayland"
fi
echo "PASS: wayland at scale $s"
