#!/bin/bash
# The program as a native Wayland client (run under scripts/with-weston.sh, at any output
# scale): it writes nothing to stderr; "starten" opens the turtle window maximized and in
# front; "Zeichne" draws the square on the exact device pixels; "turtleende" hides the
# window; Alt+C on the main window ends the program with status 0.
# Set SQUARE_SHOT to a file name to keep the picture of the drawn square.
source "$(dirname "$0")/lib.sh"

[ -n "${WESTON_X11_WINDOW:-}" ] || fail "run this under scripts/with-weston.sh"
output="$WESTON_X11_WINDOW"
s="$WESTON_SCALE"
# Everything below is in device pixels: the pixels of weston's X window and of screenshots.
out_w=$((WESTON_WIDTH * s)) out_h=$((WESTON_HEIGHT * s))
# Qt draws the window frame itself (its "bradient" decorations), maximized or not.
frame_side=$((3 * s)) frame_top=$((30 * s))

shot() {
    import -window "$output" "$shots/$1.png"
    echo "$shots/$1.png"
}

# ImageMagick arguments that paint the pixels of a colour (#RRGGBB) black and all others white.
others_white() {
    if [ "$1" = '#000000' ]; then
        printf '%s\n' -fill white +opaque "$1"
    else
        printf '%s\n' -fill black +opaque "$1" -fill white -opaque "$1" -negate
    fi
}

# The box around the pixels that are (of) or are not (other_than) a colour, as WxH+X+Y.
box() {
    local picture="$1" which="$2" colour="$3" mask
    mapfile -t mask < <(others_white "$colour")
    [ "$which" = of ] && mask+=(-negate)
    convert "$picture" -alpha off "${mask[@]}" -bordercolor black -border 1 -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '{ printf "%dx%d+%d+%d", $1, $2, $3 - 1, $4 - 1 }'
}

# Checks rectangles of a picture, one a line: "all COLOUR X Y W H WHAT" holds when every pixel
# is of the colour, "none COLOUR X Y W H WHAT" when no pixel is. Those that do not hold are
# written to $shots/why, for the message should the check still fail at last.
# The picture is read once, however many rectangles: pictures at scale 2 are large.
rectangles_hold() {
    local picture="$1" table args=() counts how colour x y w h what mask i=0 want failed=0
    table=$(cat)
    : >"$shots/why"
    while read -r how colour x y w h what; do
        mapfile -t mask < <(others_white "$colour")
        args+=('(' mpr:shot -crop "${w}x${h}+${x}+${y}" +repage "${mask[@]}"
            -format '%[fx:round(w*h*mean)]\n' -write info:- +delete ')')
    done <<<"$table"
    # The count of pixels other than the colour, for each rectangle.
    mapfile -t counts < <(convert "$picture" -alpha off -write mpr:shot -precision 12 "${args[@]}" null:)
    while read -r how colour x y w h what; do
        want=0
        [ "$how" = none ] && want=$((w * h))
        if [ "${counts[i]:-}" != "$want" ]; then
            echo "$what: ${counts[i]:-?} of $((w * h)) pixels other than $colour" >>"$shots/why"
            failed=1
        fi
        i=$((i + 1))
    done <<<"$table"
    return "$failed"
}

# Runs a check until it passes or the seconds are up: a loaded machine is slow to map windows.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# Weston takes the pointer's position from X only when the pointer enters its window, so every
# move comes in from outside: from just past its bottom right corner.
read -r out_x out_y < <(xwininfo -id "$output" | awk '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
outside_x=$((out_x + out_w)) outside_y=$((out_y + out_h))
if [ "$outside_x" -ge "$screen_w" ] || [ "$outside_y" -ge "$screen_h" ]; then
    fail "no room beside weston's window for the pointer"
fi
point_at() {
    xdotool mousemove --sync "$outside_x" "$outside_y" mousemove --window "$output" --sync "$1" "$2"
}
click_at_device() {
    point_at "$1" "$2"
    xdotool click 1
}

unset QT_LOGGING_RULES QT_DEBUG_PLUGINS QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_DECORATION QT_WAYLAND_SHELL_INTEGRATION
# Without DISPLAY the program cannot reach the X server weston runs in, only weston.
env -u DISPLAY "$program" 2>"$shots/stderr" &
app_pid=$!

# Weston puts a new window at a random place: the main window is the one thing in the
# style's window colour, frame included. Found when two pictures in a row agree.
main_box=""
main_window_shown() {
    local found
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    found=$(box "$(shot main)" of '#EFEFEF')
    [ "$found" = "$main_box" ] && [ "${found%%x*}" -gt $((2 * frame_side)) ] && return 0
    main_box="$found"
    return 1
}
within 30 main_window_shown || fail "no main window (last box $main_box)"
IFS='x+' read -r _ _ main_x main_y <<<"$main_box"
main_client_x=$((main_x + frame_side)) main_client_y=$((main_y + frame_top))

click_at_device $((main_client_x + 173 * s)) $((main_client_y + 78 * s)) # "starten"

client_x=$frame_side client_y=$frame_top
client_w=$((out_w - 2 * frame_side)) client_h=$((out_h - frame_top - frame_side))
# Weston keeps drawing the pointer where it was last: it rests on the turtle window's panel,
# right of its buttons, out of the way of what is checked.
rest_pointer_on_panel() { point_at $((client_x + 168 * s)) $((client_y + 4 * s)); }
rest_pointer_on_panel

turtle_in_front() {
    local corner=$((4 * s))
    # Nothing of the desktop shows, but in the frame's rounded corners. The client area is
    # white up to its edges, right of the panel and below it: nothing of the main window shows
    # through. Around it is Qt's frame, without a white pixel.
    rectangles_hold "$(shot starten)" <<EOF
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
within 30 turtle_in_front || fail "the turtle window is not maximized in front: $(<"$shots/why")"

click_at_device $((client_x + 120 * s)) $((client_y + 19 * s)) # "Zeichne"
rest_pointer_on_panel

# The square from home (232,150) with 200 pixel sides: its bottom edge and the parts of its
# side edges that are not clipped at the top, each line s device pixels wide; white inside,
# beside the lines, and everywhere else right of and below the square.
square_drawn() {
    local left=$((client_x + 232 * s)) right=$((client_x + 432 * s)) bottom=$((client_y + 150 * s))
    local side_h=$((bottom - client_y + s))
    rectangles_hold "$(shot square)" <<EOF
all #000000 $left $bottom $((right - left + s)) $s bottom edge
all #000000 $left $client_y $s $side_h left edge
all #000000 $right $client_y $s $side_h right edge
all #FFFFFF $((left + s)) $client_y $((right - left - s)) $((bottom - client_y)) inside
all #FFFFFF $((left - s)) $client_y $s $((side_h + s)) left of the left edge
all #FFFFFF $((right + s)) $client_y $s $((side_h + s)) right of the right edge
all #FFFFFF $((left - s)) $((bottom + s)) $((right - left + 3 * s)) $s below the bottom edge
all #FFFFFF $((right + 2 * s)) $client_y $((client_x + client_w - right - 2 * s)) $client_h right of the square
all #FFFFFF $client_x $((bottom + 2 * s)) $client_w $((client_y + client_h - bottom - 2 * s)) below the square
EOF
}
within 30 square_drawn || fail "the square is not on its pixels: $(<"$shots/why")"
[ -z "${SQUARE_SHOT:-}" ] || cp "$shots/square.png" "$SQUARE_SHOT"

click_at_device $((client_x + 38 * s)) $((client_y + 19 * s)) # "turtleende"
# Now the pointer rests on the main window's title bar.
point_at $((main_x + 60 * s)) $((main_y + 10 * s))
# Only the main window is left, where it was.
turtle_hidden() { [ "$(box "$(shot turtleende)" other_than "$WESTON_BACKGROUND")" = "$main_box" ]; }
within 30 turtle_hidden || fail "the turtle window is still shown"
expect_running

# A click on an empty spot of the main window makes it the active one, for the keys.
click_at_device $((main_client_x + 10 * s)) $((main_client_y + 10 * s))
expect_running
xdotool key --clearmodifiers alt+c
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
within 30 program_ended || fail "Alt+C did not end the program"
expect_exit 0

if [ -s "$shots/stderr" ]; then
    cat "$shots/stderr" >&2
    fail "the program wrote to stderr under Wayland"
fi
echo "PASS: wayland at scale $s"
