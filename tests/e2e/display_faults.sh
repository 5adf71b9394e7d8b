#!/bin/bash
# A display that answers slowly is a display: behind 50 ms each way (100 ms of round trip)
# the program starts, shows "Form1" and ends with status 0. A display that refuses says
# why in one line; an empty DISPLAY is called empty.
#   scripts/with-x.sh tests/e2e/display_faults.sh PROGRAM
source "$(dirname "$0")/driver.sh"

work="$(mktemp -d)"
proxy_pid="" refusing_pid=""
stop_helpers() {
    local pid
    for pid in $proxy_pid $refusing_pid; do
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

# The suite's own display, 100 ms of round trip away.
slow=$(free_display)
python3 "$(dirname "$0")/delaying_proxy.py" "$slow" "${DISPLAY#:}" 0.05 >"$work/proxy" &
proxy_pid=$!
for _ in $(seq 250); do [ -s "$work/proxy" ] && break; sleep 0.02; done
[ -s "$work/proxy" ] || fail "the delaying proxy did not start"
started=$SECONDS
# The proxy passes bytes, not the file descriptors of shared memory, as a forwarded display
# on another machine would: Qt is told not to use them.
env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY="127.0.0.1:$slow" QT_XCB_NO_MITSHM=1 \
    "$program" 2>"$work/slow-stderr" &
app_pid=$!
main_window=$(find_window '^Form1$' 90) ||
    fail "no Form1 through the slow display: $(cat "$work/slow-stderr")"
echo "ok: Form1 through 100 ms of round trip after $((SECONDS - started)) s"
# Ended as the window manager's close box ends it: a message that needs no focus.
ended=$SECONDS
wmctrl -i -c "$main_window"
expect_exit 0 30
echo "ok: ended after $((SECONDS - ended)) s"
echo "PASS: display faults"
