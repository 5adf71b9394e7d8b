#!/bin/bash
# Runs a command in a private X server with a window manager: Xvfb on a display it picks
# itself, and openbox, so that windows get frames and "maximized" means something. Both are
# stopped, by their process ids, when the command ends.
#   scripts/with-x.sh COMMAND [ARGS...]
# XVFB_GEOMETRY sets the screen (default 1280x1024x24); WITH_WM=0 leaves out the window
# manager, to see what the program does on a bare X server.
set -euo pipefail

geometry="${XVFB_GEOMETRY:-1280x1024x24}"
workdir="$(mktemp -d)"
xvfb_pid=""
wm_pid=""

# Ends a child, whatever it ends with: one that dies of the TERM returns 143 from wait,
# which must not cut the cleanup short under set -e. One still there ten seconds after the
# TERM is named, and still waited for: a test that hangs here then says where.
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    ! kill -0 "$1" 2>/dev/null ||
        echo "with-x.sh: $2 (pid $1) still runs 10 s after TERM:" \
            "$(ps -o stat=,wchan:32= -p "$1" 2>/dev/null)" >&2
    wait "$1" 2>/dev/null || true
}

# Whoever else still holds our output open for writing, once all we started has ended: the
# test's runner waits for the output's end, so such a process keeps the test from ending.
name_output_holders() {
    local output pattern ancestors=" " pid=$$ fd holder
    output=$(readlink "/proc/$$/fd/1") || return 0
    case "$output" in pipe:*) ;; *) return 0 ;; esac
    while [ -n "$pid" ] && [ "$pid" -gt 1 ]; do
        ancestors+="$pid "
        pid=$(ps -o ppid= -p "$pid" | tr -d ' ')
    done
    pattern=${output//[/\\[}
    pattern=${pattern//]/\\]}
    while read -r fd; do
        holder=${fd#/proc/}
        holder=${holder%%/*}
        [[ "$ancestors" != *" $holder "* ]] || continue
        # The reading end is the runner's, or the next command's in a pipe.
        grep -qE '^flags:[[:space:]]+[0-7]*[12]$' "/proc/$holder/fdinfo/${fd##*/}" 2>/dev/null ||
            continue
        echo "with-x.sh: pid $holder still holds the output:" \
            "$(tr '\0' ' ' <"/proc/$holder/cmdline" 2>/dev/null)" >&2
    done < <(find /proc/[0-9]*/fd -mindepth 1 -maxdepth 1 -lname "$pattern" 2>/dev/null)
}

cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "$wm_pid" ]; then
        kill -0 "$wm_pid" 2>/dev/null || echo "openbox is not running" >&2
        cat "$workdir/openbox.log" >&2 || true
    fi
    stop "$wm_pid" openbox
    stop "$xvfb_pid" Xvfb
    name_output_holders
    rm -rf "$workdir"
    exit "$status"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number, with a newline, once it is ready:
# two servers started at once never get the same one. Without -noreset the server starts
# over whenever its last client leaves, and drops the connections that are coming in
# meanwhile: with no window manager, the program's own, right after the check below.
: >"$workdir/display"
Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 500); do
    [ "$(wc -l <"$workdir/display")" -ge 1 ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
    sleep 0.02
done
display="$(head -n 1 "$workdir/display")"
[ -n "$display" ] || { echo "Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$display"
for attempt in $(seq 100); do
    xprop -root >/dev/null 2>&1 && break
    [ "$attempt" -lt 100 ] || { cat "$workdir/xvfb.log" >&2; echo "Xvfb on $DISPLAY does not answer" >&2; exit 1; }
    sleep 0.05
done

start_window_manager() {
    openbox --sm-disable >>"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    # openbox announces itself on the root window once it manages the screen, but answers
    # requests only once its event loop runs: a window mapped in between can stay unmapped.
    for _ in $(seq 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            "$(dirname "$0")/window-manager-ready.py" 10
            return
        fi
        kill -0 "$wm_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
if [ "${WITH_WM:-1}" != 0 ]; then
    for attempt in 1 2 3; do
        start_window_manager && break
        [ "$attempt" -eq 3 ] && { echo "openbox did not start" >&2; exit 1; }
        stop "$wm_pid" openbox
    done
fi

unset QT_QPA_PLATFORM
# A runtime folder of our own, as a desktop session would give.
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$@"
