#!/bin/bash
# Runs a command under a private weston compositor, so that Qt programs run as native Wayland
# clients. Weston draws its output into an X window of a private X server (scripts/with-x.sh):
# xdotool can then click into that window, and `import -window` takes screenshots of it.
# Weston is stopped, by its process id, when the command ends.
#   WESTON_SCALE=2 WESTON_SIZE=1024x768 scripts/with-weston.sh COMMAND [ARGS...]
# WESTON_SIZE is the output in logical pixels; at scale 2 its X window is twice as large.
# The command gets WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, and for driving the desktop:
#   WESTON_X11_WINDOW   the X window weston draws into (one device pixel per X pixel)
#   WESTON_SCALE, WESTON_WIDTH, WESTON_HEIGHT   the output, sizes in logical pixels
#   WESTON_BACKGROUND   the desktop's colour as #RRGGBB
set -euo pipefail

scale="${WESTON_SCALE:-1}"
size="${WESTON_SIZE:-1024x768}"
width="${size%x*}"
height="${size#*x}"

# Always a private X server of our own, with room around weston's window so that the pointer
# can leave and enter it.
if [ -z "${WITH_WESTON_IN_X:-}" ]; then
    export WITH_WESTON_IN_X=1
    export XVFB_GEOMETRY="$((width * scale + 100))x$((height * scale + 100))x24"
    exec "$(dirname "$0")/with-x.sh" "$0" "$@"
fi
unset WITH_WESTON_IN_X

runtime="$(mktemp -d)" # mode 700, as a session's runtime folder must be
weston_pid=""
# Unconditional: weston dying of the TERM returns 143 from wait, which must not cut the
# cleanup short under set -e.
cleanup() {
    local status=$?
    [ "$status" -eq 0 ] || cat "$runtime/weston.log" >&2 || true
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
    exit "$status"
}
trap cleanup EXIT

background=204060
# No panel, so the work area is the whole output; no animations, so what is shown is final.
cat >"$runtime/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff$background
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF

socket="turtle-$$-$RANDOM"
# Should this script be killed outright, weston, which would otherwise spin on without its X
# server, is told to stop too.
XDG_RUNTIME_DIR="$runtime" setpriv --pdeathsig TERM weston --backend=x11-backend.so --use-pixman \
    --width="$width" --height="$height" --scale="$scale" --socket="$socket" \
    --config="$runtime/weston.ini" --log="$runtime/weston.log" >"$runtime/weston.out" 2>&1 &
weston_pid=$!

export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
export WESTON_SCALE="$scale" WESTON_WIDTH="$width" WESTON_HEIGHT="$height"
export WESTON_BACKGROUND="#$background"

# Ready once the socket answers, weston has named its X window, and the desktop shell has
# painted the background over most of it.
waiting_for=""
ready() {
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.out" >&2; exit 1; }
    waiting_for="the socket"
    [ -S "$runtime/$socket" ] || return 1
    waiting_for="an answer on the socket"
    local globals
    globals=$(timeout 5 weston-info 2>/dev/null) && [[ "$globals" == *xdg_wm_base* ]] || return 1
    waiting_for="weston's X window"
    WESTON_X11_WINDOW=$(sed -n 's/.*x11 output .*window id \([0-9]*\).*/\1/p' "$runtime/weston.log")
    [ -n "$WESTON_X11_WINDOW" ] || return 1
    waiting_for="the desktop's background"
    local painted
    painted=$(import -window "$WESTON_X11_WINDOW" png:- 2>/dev/null |
        convert - -fill black +opaque "#$background" -fill white -opaque "#$background" \
            -format '%[fx:mean>0.5]' info: 2>/dev/null) || return 1
    [ "$painted" = 1 ]
}
deadline=$((SECONDS + 60))
until ready; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "weston did not come up: waiting for $waiting_for" >&2; exit 1; }
    sleep 0.1
done
export WESTON_X11_WINDOW
# Keys typed with xdotool go to the focused X window: weston's.
xdotool windowfocus --sync "$WESTON_X11_WINDOW"

"$@"
