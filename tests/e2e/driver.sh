# shellcheck shell=bash
# Drives the real program from outside, as a user does: X11 through xdotool, Wayland
# through the X window weston draws into (scripts/with-weston.sh).
#   source tests/e2e/driver.sh PROGRAM
#   start_program [NAME=VALUE...]   starts PROGRAM (with that environment), sets app_pid, and
#                                   under X waits for the main window: main_window
#   find_window TITLE [SECONDS]     the id of the first shown X window whose title matches the
#                                   regex TITLE, waiting up to SECONDS (10)
#   client_area WINDOW              sets client_x, client_y, client_width, client_height
#   click_button WINDOW NAME        clicks starten, Close, Zeichne or turtleende at the middle
#                                   of its layout rectangle, times $scale (1); WINDOW is an X
#                                   window id, or @X,Y: a client area's top left on the screen.
#                                   An X window is clicked once it is shown, at rest, and the
#                                   one under the pointer
#   click_at_screen X Y             clicks a screen pixel (under weston, of weston's window)
#   point_in_weston X Y             rests the pointer on a pixel of weston's window, and waits
#                                   until weston shows it there
#   wait_until SECONDS CHECK [ARGS...]   runs CHECK until it succeeds; fails when time is up
#   shot NAME [WxH+X+Y]             a picture (PPM) of the screen, or of a rectangle of it:
#                                   the fewer pixels, the faster; prints its file
#   colour_at X Y                   one pixel's colour as #RRGGBB
#   pixels_hold PICTURE < TABLE     reads rectangles of a picture, one a line:
#                                   "all|none|not-all COLOUR X Y W H WHAT"; COLOUR is #RRGGBB
#   square_table X Y [S]            the table for the square "Zeichne" draws from home, and 8
#                                   pixels of white around it, in a client area whose top left
#                                   is at X,Y, at S device pixels per pixel
#   open_turtle_window              starten, then waits for the turtle window, maximized and
#                                   painted white: turtle
#   two_monitors LEFT_PRIMARY|RIGHT_PRIMARY
#                                   before start_program, on a 2560x1024 screen: two monitors
#                                   of 1280x1024 at 96 dpi side by side, named LEFT and RIGHT
#                                   (Qt's screen names), one of them primary; sets primary_left
#                                   and other_left (their left edges), monitor_width and
#                                   monitor_height, and maximized_width for turtle_maximized
#   turtle_maximized, turtle_maximized_and_white, square_shown
#                                   the checks open_turtle_window and draw_square wait for
#   draw_square                     Zeichne in $turtle, then waits for the square on screen
#                                   (whole scales only)
#   user_round                      starten, Zeichne, turtleende, each seen on the screen
#   resident_kib                    the program's resident memory (VmRSS) in KiB
#   end_program                     Alt+C on the main window
#   expect_exit STATUS [SECONDS]    waits up to SECONDS (10) for the program to end; fails
#                                   unless it ended with STATUS; kills it if it did not end
#   expect_running                  fails unless the program runs and shows its main window
#   is_mapped WINDOW                whether an X window is shown
#   wait_unmapped WINDOW            waits until it is not, or fails
#   fail MESSAGE                    says why and ends the script with status 1
# The pictures of a failed run are kept and their folder named; what a failing check has
# to say goes to $shots/why.
set -euo pipefail

program="$1"
driver_folder="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
shots="$(mktemp -d)"
app_pid=""
scale=1

# A failure in CI is read from the log alone: it shows the last picture taken, coarsely, and
# what the program said.
fail() {
    local latest
    echo "FAIL: $*" >&2
    latest=$(ls -t "$shots"/*.ppm 2>/dev/null | head -n 1) || true
    [ -z "$latest" ] || "$driver_folder/sketch.py" "$latest" >&2 || true
    if [ -n "$app_pid" ]; then
        kill -0 "$app_pid" 2>/dev/null && echo "the program still runs" >&2 ||
            echo "the program has ended" >&2
    fi
    [ ! -s "$shots/stderr" ] || { echo "the program's stderr:" && cat "$shots/stderr"; } >&2
    exit 1
}

finish() {
    local status=$?
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [ "$status" -ne 0 ]; then
        echo "screenshots kept in $shots" >&2
    else
        rm -rf "$shots"
    fi
}
trap finish EXIT

wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# shellcheck disable=SC2120 # the environment is optional
start_program() {
    env "$@" "$program" &
    app_pid=$!
    [ -n "${WESTON_X11_WINDOW:-}" ] || main_window=$(find_window '^Form1$')
}

find_window() {
    local found="" deadline=$((SECONDS + ${2:-10}))
    until found=$(xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null) && [ -n "$found" ]; do
        [ -z "$app_pid" ] || kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        [ "$SECONDS" -lt "$deadline" ] || fail "no window titled $1"
        sleep 0.05
    done
    echo "$found"
}

client_area() {
    read -r client_x client_y client_width client_height < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
}

# A whole logical length in device pixels, to the nearest one, without a process: scales
# have two decimals at most.
px() {
    local whole="${scale%%.*}" fraction=00
    [ "$whole" = "$scale" ] || fraction="${scale#*.}00"
    echo $((($1 * (${whole:-0} * 100 + 10#${fraction:0:2}) + 50) / 100))
}

# The middle of each button's layout rectangle, in its window's client area.
button_middle() {
    case "$1" in
    starten) echo 173 78 ;;   # 103,58 141x40
    Close) echo 176 240 ;;    # 110,219 133x42
    Zeichne) echo 120 19 ;;   # 80,7 80x25
    turtleende) echo 38 19 ;; # 6,7 65x25 in Panel1 at 0,0
    *) fail "no button $1 in the layouts" ;;
    esac
}

click_button() {
    local x y
    read -r x y < <(button_middle "$2")
    x=$(px "$x") y=$(px "$y")
    if [[ "$1" == @* ]]; then
        IFS=, read -r client_x client_y <<<"${1#@}"
        click_at_screen $((client_x + x)) $((client_y + y))
        return
    fi
    # A window just shown may still be on its way to its place, or under another one.
    wait_until 10 pointer_in_window "$1" "$x" "$y" || fail "cannot click $2: $(cat "$shots/why")"
    xdotool click 1
}

click_at_screen() {
    if [ -n "${WESTON_X11_WINDOW:-}" ]; then
        point_in_weston "$1" "$2"
    else
        move_pointer "$1" "$2"
    fi
    xdotool click 1
}

# xdotool's own --sync waits forever when the pointer is already there.
move_pointer() {
    xdotool mousemove "$1" "$2"
    wait_until 10 pointer_at "$1" "$2" || fail "the pointer does not go to ($1, $2)"
}

pointer_at() {
    local x y
    read -r x y < <(xdotool getmouselocation | awk -F'[: ]' '{print $2, $4}')
    [ "$x,$y" = "$1,$2" ]
}

# Puts the pointer on X,Y of WINDOW's client area; true once the window is shown there, has
# not moved meanwhile, and nothing covers that spot.
pointer_in_window() {
    local left top under
    is_mapped "$1" || { echo "window $1 is not shown" >"$shots/why"; return 1; }
    client_area "$1"
    left=$client_x top=$client_y
    move_pointer $((left + $2)) $((top + $3))
    under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    client_area "$1"
    if [ "$client_x,$client_y" != "$left,$top" ]; then
        echo "window $1 moved from ($left, $top) to ($client_x, $client_y)" >"$shots/why"
        return 1
    fi
    [ "$under" = "$(top_level "$1")" ] && return 0
    echo "window $under is at ($((left + $2)), $((top + $3))), not window $1" >"$shots/why"
    return 1
}

# The child of the root window that holds WINDOW: its frame, under a window manager.
top_level() {
    local window="$1" parent root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while parent=$(xwininfo -tree -id "$window" | awk '/Parent window id:/ {print $4}') &&
        [ -n "$parent" ] && [ "$((parent))" -ne "$((root))" ]; do
        window=$parent
    done
    echo $((window))
}

# Weston takes the pointer's place from X only when the pointer enters its window, so under
# weston every move comes in from just past its bottom right corner. Weston has taken it once
# its picture changes at the spot: it draws the pointer there.
weston_pointer=""
point_in_weston() {
    local before attempt
    [ "$1,$2" != "$weston_pointer" ] || return 0
    before=$(spot_picture "$1" "$2")
    for attempt in 1 2 3; do
        enter_weston "$1" "$2"
        if wait_until 5 spot_changed "$1" "$2" "$before"; then
            weston_pointer="$1,$2"
            return 0
        fi
        echo "weston does not show the pointer at ($1, $2) after entering $attempt times" >&2
    done
    fail "weston does not take the pointer to ($1, $2)"
}

enter_weston() {
    local outside_x outside_y
    read -r outside_x outside_y < <(xwininfo -id "$WESTON_X11_WINDOW" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x + w, y + h}')
    move_pointer "$outside_x" "$outside_y"
    xdotool mousemove --window "$WESTON_X11_WINDOW" "$1" "$2"
    wait_until 10 pointer_in_weston_at "$1" "$2" || fail "the pointer does not go to ($1, $2)"
}

pointer_in_weston_at() {
    local left top
    read -r left top < <(xwininfo -id "$WESTON_X11_WINDOW" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
    pointer_at $((left + $1)) $((top + $2))
}

# The pointer's tip is at the spot's top left: its picture covers the spot.
spot_picture() { "$driver_folder/grab.py" "$WESTON_X11_WINDOW" "$1" "$2" 12 12 | md5sum; }
spot_changed() { [ "$(spot_picture "$1" "$2")" != "$3" ]; }

shot() {
    local picture="$shots/$1.ppm" rectangle=()
    [ -z "${2:-}" ] || IFS='x+' read -r -a rectangle <<<"$2"
    [ -z "${2:-}" ] || rectangle=("${rectangle[2]}" "${rectangle[3]}" "${rectangle[0]}" "${rectangle[1]}")
    "$driver_folder/grab.py" "${WESTON_X11_WINDOW:-root}" "${rectangle[@]}" >"$picture" ||
        fail "no picture $1"
    echo "$picture"
}

# One pixel needs no picture tool: the last three bytes of a 1x1 picture are its colour.
colour_at() {
    "$driver_folder/grab.py" "${WESTON_X11_WINDOW:-root}" "$1" "$2" 1 1 | tail -c 3 |
        od -An -tx1 | tr -d ' \n' | tr a-f A-F | sed 's/^/#/'
}

# The picture is read once, however many rectangles: pictures at scale 3 are large.
pixels_hold() {
    local picture="$1" table args=() counts how colour x y w h what mask i=0 failed=0 ok
    table=$(cat)
    : >"$shots/why"
    while read -r how colour x y w h what; do
        # The pixels of the colour black, all others white.
        if [ "$colour" = '#000000' ]; then
            mask=(-fill white +opaque "$colour")
        else
            mask=(-fill black +opaque "$colour" -fill white -opaque "$colour" -negate)
        fi
        args+=('(' mpr:shot -crop "${w}x${h}+${x}+${y}" +repage "${mask[@]}"
            -format '%[fx:round(w*h*mean)]\n' -write info:- +delete ')')
    done <<<"$table"
    # For each rectangle, how many of its pixels are not of the colour.
    mapfile -t counts < <(convert "$picture" -alpha off -write mpr:shot -precision 12 "${args[@]}" null:)
    while read -r how colour x y w h what; do
        case "$how" in
        all) ok=$(( ${counts[i]:--1} == 0 )) ;;
        none) ok=$(( ${counts[i]:--1} == w * h )) ;;
        not-all) ok=$(( ${counts[i]:-0} > 0 )) ;;
        *) fail "pixels_hold: no check $how" ;;
        esac
        if [ "$ok" -ne 1 ]; then
            echo "$what: ${counts[i]:-?} of $((w * h)) pixels other than $colour" >>"$shots/why"
            failed=1
        fi
        i=$((i + 1))
    done <<<"$table"
    return "$failed"
}

square_table() {
    local s="${3:-1}" top="$2" m=$((8 * ${3:-1}))
    local left=$(($1 + 232 * s)) right=$(($1 + 432 * s)) bottom=$(($2 + 150 * s))
    local side=$((bottom - top + s))
    cat <<EOF
all #000000 $left $bottom $((right - left + s)) $s bottom edge
all #000000 $left $top $s $side left edge
all #000000 $right $top $s $side right edge
all #FFFFFF $((left + s)) $top $((right - left - s)) $((bottom - top)) inside
all #FFFFFF $((left - m)) $top $m $((side + m)) left of the left edge
all #FFFFFF $((right + s)) $top $m $((side + m)) right of the right edge
all #FFFFFF $left $((bottom + s)) $((right - left + s)) $m below the bottom edge
EOF
}

open_turtle_window() {
    click_button "$main_window" starten
    turtle=$(find_window '^turtlegraphik$')
    wait_until 10 turtle_maximized_and_white ||
        fail "the turtle window was not maximized and painted: $(cat "$shots/why")"
}

# Xvfb has one output: the left monitor takes it, the right one none. Qt and openbox read the
# monitors when they start, or when told of a change: set before the program starts.
# shellcheck disable=SC2034 # for the scripts that use the driver
two_monitors() {
    local size left=LEFT right=RIGHT
    size=$(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    [ "$size" = 2560x1024 ] || fail "two_monitors: the screen is $size, not 2560x1024"
    case "$1" in
    LEFT_PRIMARY) left="*$left" primary_left=0 other_left=1280 ;;
    RIGHT_PRIMARY) right="*$right" primary_left=1280 other_left=0 ;;
    *) fail "two_monitors: LEFT_PRIMARY or RIGHT_PRIMARY, not $1" ;;
    esac
    monitor_width=1280 monitor_height=1024 maximized_width=1280
    # 339 x 271 mm: 96 dots an inch.
    xrandr --setmonitor "$left" 1280/339x1024/271+0+0 screen >/dev/null
    xrandr --setmonitor "$right" 1280/339x1024/271+1280+0 none >/dev/null
    [ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] ||
        fail "two_monitors: xrandr lists $(xrandr --listmonitors)"
}

# Maximized by the window manager where there is one, and white where it reaches only
# maximized: before it paints, the main window's grey and the screen's black are there.
turtle_maximized_and_white() {
    local inside corner
    turtle_maximized || return 1
    inside=$(colour_at $((client_x + $(px 300))) $((client_y + $(px 300))))
    corner=$(colour_at $((client_x + client_width - 20)) $((client_y + client_height - 20)))
    [ "$inside,$corner" = "#FFFFFF,#FFFFFF" ] && return 0
    echo "not painted white: $inside in the layout's area, $corner in the far corner" >"$shots/why"
    return 1
}

# Sets client_x, client_y, client_width and client_height once it is.
turtle_maximized() {
    local width="${maximized_width:-}"
    [ -n "$width" ] || width=$(xwininfo -root | awk '/Width:/ {print $2}')
    client_area "$turtle"
    if [ "$client_width" -ne "$width" ]; then
        echo "the turtle window is ${client_width} wide, a maximized one $width" >"$shots/why"
        return 1
    fi
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        ! xprop -id "$turtle" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; then
        echo "the window manager has not maximized the turtle window" >"$shots/why"
        return 1
    fi
}

draw_square() {
    click_button "$turtle" Zeichne
    wait_until 10 square_shown || fail "no square: $(cat "$shots/why")"
}

# Only the square and its surroundings are taken from the screen.
square_shown() {
    local x0 y0
    client_area "$turtle"
    x0=$((client_x + 224 * scale)) y0=$client_y
    pixels_hold "$(shot drawn "$((218 * scale))x$((159 * scale))+$x0+$y0")" \
        < <(square_table $((client_x - x0)) $((client_y - y0)) "$scale")
}

user_round() {
    open_turtle_window
    draw_square
    click_button "$turtle" turtleende
    wait_unmapped "$turtle"
}

resident_kib() {
    awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"
}

end_program() {
    if [ -n "${WESTON_X11_WINDOW:-}" ] || ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        grep -q 'window id'; then
        # Weston's window has the keys; on a bare X server nobody activates windows.
        [ -n "${WESTON_X11_WINDOW:-}" ] || xdotool windowfocus --sync "$main_window"
    else
        # Focus is certain once activate returns; being on top is not yet: keys, not a click.
        xdotool windowactivate --sync "$main_window"
    fi
    xdotool key --clearmodifiers alt+c
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

expect_exit() {
    local status=0
    wait_until "${2:-10}" program_ended || {
        kill "$app_pid" 2>/dev/null || true
        fail "the program is still running"
    }
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

# What it says now: a program that was going to end would have taken its main window with it
# before any later step that needs the main window.
expect_running() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program has ended"
    [ -n "${WESTON_X11_WINDOW:-}" ] || is_mapped "$main_window" || fail "the main window went away"
}

# Qt gives a closed window's X window back, so a window that is gone counts as not shown.
is_mapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

is_unmapped() { ! is_mapped "$1"; }

wait_unmapped() {
    wait_until 10 is_unmapped "$1" || fail "window $1 is still shown"
}
