#!/bin/bash
# Two monitors of ratios 1 and 2 on a bare X server: a maximized turtle window is told it went
# to the other monitor and, while it asks where it is, that it came back (the order openbox
# causes at random when it maximizes a new window; screen_detour.py makes it certain). The
# window is to be painted whole afterwards, at its own monitor's ratio, and draw the square
# there, whichever monitor it is on.
#   WITH_WM=0 XVFB_GEOMETRY=2560x1024x24 scripts/with-x.sh tests/e2e/screen_detour.sh PROGRAM
source "$(dirname "$0")/driver.sh"

# Painted white into its far corner: beyond the other monitor's share of it.
turtle_white_to_the_corner() {
    local corner
    client_area "$turtle"
    corner=$(colour_at $((client_x + client_width - 20)) $((client_y + client_height - 20)))
    [ "$corner" = "#FFFFFF" ] && return 0
    echo "not painted white: $corner in the far corner at ($client_x, $client_y)" \
        "${client_width}x$client_height" >"$shots/why"
    return 1
}

two_monitors LEFT_PRIMARY
for order in "LEFT=1;RIGHT=2" "LEFT=2;RIGHT=1"; do
    echo "$order"
    scale=${order:5:1}
    start_program QT_SCREEN_SCALE_FACTORS="$order"
    # No window manager activates Form1: the turtle window opens on the primary monitor.
    open_turtle_window
    draw_square
    client_area "$turtle"
    "$driver_folder/screen_detour.py" "$turtle" \
        $((monitor_width + 300)) 100 463 300 \
        "$client_x" "$client_y" "$client_width" "$client_height"
    wait_until 10 turtle_white_to_the_corner ||
        fail "after a detour from LEFT (${scale}x) in ${order}: $(cat "$shots/why")"
    wait_until 10 square_shown ||
        fail "the square after a detour in ${order}: $(cat "$shots/why")"
    echo "ok: painted whole after a detour, square kept"

    end_program
    expect_exit 0
done
echo "PASS: screen detour"
