# Helpers for driving the real program in a real X server (see scripts/with-x.sh).
# The scripts that source this take the program's path as their first argument.
set -euo pipefail

program="$1"
shots="$(mktemp -d)"
app_pid=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

finish() {
    local status=$?
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    # Keep the pictures of a failed run for whoever reads the log.
    if [ "$status" -ne 0 ]; then
        echo "screenshots kept in $shots" >&2
    else
        rm -rf "$shots"
    fi
}
trap finish EXIT

start_program() {
    "$program" &
    app_pid=$!
    main_window=$(wait_for_window '^Form1$')
}

# Prints the id of the first visible window whose title matches, waiting for it.
wait_for_window() {
    timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1 ||
        fail "no window titled $1"
}

# Qt gives a closed window's X window back, so a window that is gone counts as not shown.
is_mapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

wait_unmapped() {
    for _ in $(seq 100); do
        is_mapped "$1" || return 0
        sleep 0.05
    done
    fail "window $1 is still shown"
}

# Sets client_x, client_y, client_width, client_height: the client area on the screen.
client_area() {
    read -r client_x client_y client_width client_height < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
}

# Clicks the point (x, y) of a window's client area.
click_at() {
    client_area "$1"
    xdotool mousemove --sync $((client_x + $2)) $((client_y + $3)) click 1
}

# Waits until the window manager has maximized the window to the screen's width.
wait_maximized() {
    local screen_width
    screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')
    for _ in $(seq 100); do
        client_area "$1"
        if [ "$client_width" -eq "$screen_width" ] &&
            xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; then
            return 0
        fi
        sleep 0.05
    done
    xwininfo -id "$1" >&2 || true
    xprop -id "$1" _NET_WM_STATE WM_NAME >&2 || true
    shot not-maximized >/dev/null
    fail "window $1 was not maximized"
}

# Waits for the program to end and checks its exit status.
expect_exit() {
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program is still running"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

expect_running() {
    sleep 0.3
    kill -0 "$app_pid" 2>/dev/null || fail "the program has ended"
}

shot() {
    import -window root "$shots/$1.png"
    echo "$shots/$1.png"
}

# Runs a check until it passes, for up to 5 s: the program and the window manager repaint
# in their own time, slower on a busy machine.
eventually() {
    for _ in $(seq 25); do
        "$@" && return 0
        sleep 0.2
    done
    "$@"
}

# Counts the pixels of a screen rectangle that are not the colour given as #RRGGBB.
count_other_than() {
    local picture="$1" colour="$2" x="$3" y="$4" width="$5" height="$6"
    convert "$picture" -crop "${width}x${height}+${x}+${y}" +repage -depth 8 txt:- |
        tail -n +2 | grep -vc "$colour" || true
}
