#!/bin/bash
# The README's run command, as a newcomer types it: it refuses at once without a display or
# without a way to install, and otherwise builds, shows "Form1" and ends with the program's
# status; a second run starts the program within seconds, and the build then installs.
# Runs in a display of its own (scripts/with-x.sh), with the packages already installed.
#   tests/e2e/run_command.sh
root="$(cd "$(dirname "$0")/../.." && pwd)"
run="$root/scripts/run.sh"
# The driver drives the run command as it would the program: it execs the program.
source "$(dirname "$0")/driver.sh" "$run"

# A command that must refuse within 5 s, in one line on stderr ($shots/stderr).
refuses_quickly() {
    local start=$SECONDS status=0
    timeout 20 "$@" >/dev/null 2>"$shots/stderr" || status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "'$*' did not refuse (status $status)"
    [ $((SECONDS - start)) -le 5 ] || fail "'$*' took more than 5 s to refuse"
    [ "$(wc -l <"$shots/stderr")" -eq 1 ] || fail "'$*' said more than one line: $(cat "$shots/stderr")"
}

# No display: said before anything is installed or built.
refuses_quickly env -u DISPLAY -u WAYLAND_DISPLAY "$run"
grep -q 'DISPLAY' "$shots/stderr" || fail "the refusal does not name DISPLAY: $(cat "$shots/stderr")"

# A user who is not root, on a machine without sudo, with a package missing.
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
    mkdir "$shots/bin"
    for tool in bash env id dpkg-query grep dirname; do
        ln -s "$(command -v "$tool")" "$shots/bin/$tool"
    done
    chmod 755 "$shots"
    cp "$root/scripts/apt-install.sh" "$shots/apt-install.sh"
    refuses_quickly runuser -u nobody -- env PATH="$shots/bin" \
        "$shots/apt-install.sh" turtle-no-such-package
    grep -q 'sudo' "$shots/stderr" && grep -q 'root' "$shots/stderr" ||
        fail "the refusal does not say what to do: $(cat "$shots/stderr")"
fi

# Starts the run command and waits up to $1 seconds for "Form1"; sets seconds, the time taken.
start_and_wait() {
    local start=$SECONDS
    "$run" >"$shots/run.log" 2>&1 &
    app_pid=$!
    main_window=$(find_window '^Form1$' "$1") || { cat "$shots/run.log" >&2; fail "no Form1 from run.sh"; }
    seconds=$((SECONDS - start))
}

start_and_wait 600
first=$seconds
end_program
expect_exit 0
start_and_wait 30
second=$seconds
end_program
expect_exit 0
# Nothing to install or build the second time: start-up, not a build.
[ "$second" -lt 10 ] || fail "the second run took $second s to show Form1"
[ -x "$root/build/release/turtle" ] || fail "the program is not at build/release/turtle"
# What the README offers next: installing that build.
cmake --install "$root/build/release" --prefix "$shots/prefix" >"$shots/install.log" 2>&1 ||
    { cat "$shots/install.log" >&2; fail "cmake --install build/release failed"; }
[ -x "$shots/prefix/bin/turtle" ] || fail "cmake --install put no program in bin/"
echo "PASS: run command (first run $first s, second $second s)"
