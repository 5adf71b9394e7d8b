#!/bin/bash
# The README's run command, as a newcomer types it: it refuses at once without a display or
# without a way to install, and otherwise builds, shows "Form1" and ends with the program's
# status; a second run starts the program within seconds. Runs in a display of its own
# (scripts/with-x.sh), with the packages already installed.
#   tests/e2e/run_command.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
run="$root/scripts/run.sh"
work="$(mktemp -d)"
app_pid=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

finish() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$app_pid" ] && wait "$app_pid" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap finish EXIT

# Status and seconds of a command that must end quickly; its stderr lands in $work/stderr.
refuses_quickly() {
    local start status=0
    start=$(date +%s)
    timeout 20 "$@" >/dev/null 2>"$work/stderr" || status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "'$*' did not refuse (status $status)"
    [ $(($(date +%s) - start)) -le 5 ] || fail "'$*' took more than 5 s to refuse"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || { cat "$work/stderr" >&2; fail "'$*' said more than one line"; }
}

# No display: said before anything is installed or built.
refuses_quickly env -u DISPLAY -u WAYLAND_DISPLAY "$run"
grep -q 'DISPLAY' "$work/stderr" || fail "the refusal does not name DISPLAY: $(cat "$work/stderr")"

# A user who is not root, on a machine without sudo, with a package missing.
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
    mkdir "$work/bin"
    for tool in bash env id dpkg-query grep dirname; do
        ln -s "$(command -v "$tool")" "$work/bin/$tool"
    done
    chmod 755 "$work"
    cp "$root/scripts/apt-install.sh" "$work/apt-install.sh"
    refuses_quickly runuser -u nobody -- env PATH="$work/bin" \
        "$work/apt-install.sh" turtle-no-such-package
    grep -q 'sudo' "$work/stderr" && grep -q 'root' "$work/stderr" ||
        fail "the refusal does not say what to do: $(cat "$work/stderr")"
fi

# Starts the run command and waits for "Form1" for up to $1 seconds; sets main_window and
# seconds, the time it took.
start_and_wait() {
    local deadline=$1 start
    start=$(date +%s.%N)
    "$run" >"$work/run.log" 2>&1 &
    app_pid=$!
    local until=$((SECONDS + deadline))
    main_window=""
    while [ -z "$main_window" ]; do
        kill -0 "$app_pid" 2>/dev/null || { cat "$work/run.log" >&2; fail "run.sh ended before Form1 showed"; }
        [ "$SECONDS" -lt "$until" ] || { cat "$work/run.log" >&2; fail "no window Form1 within $deadline s"; }
        sleep 0.2
        main_window=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -1) || true
    done
    seconds=$(awk -v from="$start" -v to="$(date +%s.%N)" 'BEGIN { printf "%.1f", to - from }')
}

# Closes "Form1" with Alt+C and expects the run command to end with status 0.
close_and_expect_success() {
    xdotool windowactivate --sync "$main_window"
    xdotool key --clearmodifiers alt+c
    local status=0
    timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end"
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || { cat "$work/run.log" >&2; fail "run.sh ended with status $status"; }
}

start_and_wait 600
first=$seconds
close_and_expect_success
start_and_wait 30
second=$seconds
close_and_expect_success
# Nothing to install or build the second time: start-up, not a build.
awk -v s="$second" 'BEGIN { exit !(s < 10) }' || fail "the second run took $second s to show Form1"
[ -x "$root/build/release/turtle" ] || fail "the program is not at build/release/turtle"
echo "PASS: run command (first run $first s, second $second s)"
