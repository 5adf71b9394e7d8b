#!/bin/bash
# A display reached through a host is a display: through a link that passes bytes and
# nothing else, as ssh's forwarding does, the program paints, draws and ends as on a local
# one, and also 100 ms of round trip away it starts and ends with status 0; a local display
# keeps the shared-memory buffers. A display that refuses says why in one line; an empty
# DISPLAY is called empty.
#   scripts/with-x.sh tests/e2e/display_faults.sh PROGRAM
source "$(dirname "$0")/driver.sh"
source "$(dirname "$0")/form1_buttons.sh"

work="$(mktemp -d)"
proxy_pids="" refusing_pid=""
stop_helpers() {
    local pid
    for pid in $proxy_pids $refusing_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
# The driver's own clean-up (the program, the pictures) runs after ours, with the status.
trap 'status=$?; stop_helpers; (exit $status); finish' EXIT

# The first display number from 1000 on whose TCP port nothing listens on.
free_display() {
    local n=1000
    while awk -v port="$(printf '%04X' $((6000 + n)))" \
        '$4 == "0A" && $2 ~ ":" port "$" {found = 1} END {exit !found}' /proc/net/tcp; do
        n=$((n + 1))
    done
    echo "$n"
}

# One line on stderr, status 1, naming what the extended regex says.
expect_refusal() {
    local expected="$1" status=0
    shift
    timeout 10 env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "$@" "$program" \
        >/dev/null 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "status $status for $*, expected 1: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line for $*: $(cat "$work/err")"
    grep -qE "$expected" "$work/err" || fail "the line for $* does not say /$expected/: $(cat "$work/err")"
    echo "ok: $(cat "$work/err")"
}

expect_refusal 'DISPLAY is empty' DISPLAY=

# A server that wants a cookie the program does not have.
: >"$work/cookies"
xauth -f "$work/cookies" add ":0" . "$(mcookie)" 2>/dev/null
: >"$work/refusing"
Xvfb -displayfd 3 -auth "$work/cookies" -nolisten tcp 3>"$work/refusing" >/dev/null 2>&1 &
refusing_pid=$!
for _ in $(seq 250); do [ -s "$work/refusing" ] && break; sleep 0.02; done
[ -s "$work/refusing" ] || fail "no second X server"
expect_refusal "display \":$(head -n 1 "$work/refusing")\": .*[Aa]uthorization" \
    DISPLAY=":$(head -n 1 "$work/refusing")" XAUTHORITY=/dev/null

# Starts delaying_proxy.py in front of the suite's display with DELAY seconds each way; sets
# linked_display to the display name that reaches it, through a host as a forwarded one does.
start_link() {
    local number
    number=$(free_display)
    : >"$work/proxy-$number"
    python3 "$(dirname "$0")/delaying_proxy.py" "$number" "${DISPLAY#:}" "$1" >"$work/proxy-$number" &
    proxy_pids+=" $!"
    for _ in $(seq 250); do [ -s "$work/proxy-$number" ] && break; sleep 0.02; done
    [ -s "$work/proxy-$number" ] || fail "the delaying proxy did not start"
    linked_display="127.0.0.1:$number"
}

# Starts the program on DISPLAY as given, with no say of ours about shared memory.
start_on_display() {
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_XCB_NO_MITSHM DISPLAY="$1" "$program" \
        2>"$work/stderr" &
    app_pid=$!
    main_window=$(find_window '^Form1$' "${2:-10}") || fail "no Form1 on $1: $(cat "$work/stderr")"
}

# Whether the program has mapped memory it shares with the X server: a segment the server
# made for it, or a System V one.
shares_memory_with_server() {
    awk '$2 ~ /s$/ && $6 ~ /^\/(memfd:xorg|SYSV)/ {found = 1} END {exit !found}' \
        "/proc/$app_pid/maps"
}

# On the local display the window buffers are shared with the server.
start_on_display "$DISPLAY"
wait_until 10 form1_buttons_whole || fail "Form1 on the local display: $(cat "$shots/why")"
shares_memory_with_server || fail "no memory shared with the local X server"
end_program
expect_exit 0
echo "ok: the local display shares the window buffers"

# A link that passes bytes without delay, as ssh's forwarding does: the file descriptors of
# shared memory cannot pass, and the program must not wait for them.
start_link 0
start_on_display "$linked_display"
wait_until 10 form1_buttons_whole ||
    fail "Form1 through a forwarding link is not painted: $(cat "$shots/why")"
! shares_memory_with_server || fail "memory shared with the X server through a forwarding link"
open_turtle_window
draw_square
end_program
expect_exit 0
echo "ok: painted, drawn and ended through a forwarding link"

# The suite's own display, 100 ms of round trip away.
start_link 0.05
started=$SECONDS
start_on_display "$linked_display" 90
echo "ok: Form1 through 100 ms of round trip after $((SECONDS - started)) s"
wait_until 60 form1_buttons_whole ||
    fail "Form1 through 100 ms of round trip is not painted: $(cat "$shots/why")"
echo "ok: painted after $((SECONDS - started)) s"
# Ended as the window manager's close box ends it: a message that needs no focus.
ended=$SECONDS
wmctrl -i -c "$main_window"
expect_exit 0 30
echo "ok: ended after $((SECONDS - ended)) s"
echo "PASS: display faults"
