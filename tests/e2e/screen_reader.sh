#!/bin/bash
# What a screen reader finds: the program's windows, buttons and drawing as AT-SPI gives them,
# worked through the buttons' accessible actions (tests/e2e/atspi_tree.py). As on a desktop,
# a session bus carries the accessibility bus, and the screen reader's flag on it is what
# makes the program take part; nothing is forced from the program's side.
#   tests/e2e/screen_reader.sh PROGRAM        (in an X server: scripts/with-x.sh)
set -euo pipefail

# A session bus of our own, ended with this script: the program must not find another
# desktop's accessibility bus, nor leave a registration behind on it.
if [ -z "${SCREEN_READER_SESSION_BUS:-}" ]; then
    SCREEN_READER_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/driver.sh"

bus_pid=""
# Kept with the screenshots when the test fails.
bus_log="$shots/at-spi-bus.log"
stop_bus() {
    [ -n "$bus_pid" ] || return 0
    kill "$bus_pid" 2>/dev/null || true
    wait "$bus_pid" 2>/dev/null || true
}
trap 'finish; stop_bus' EXIT

a11y_status() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        "org.freedesktop.DBus.Properties.$1" string:org.a11y.Status string:ScreenReaderEnabled "${@:2}"
}

# Started here rather than on demand, so that it has a process id to stop it by. Its settings
# stay in its memory: the user's stored desktop settings are neither read nor changed.
GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately >"$bus_log" 2>&1 &
bus_pid=$!
for _ in $(seq 200); do
    owner=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus 2>/dev/null || true)
    [ "${owner##* }" = "$bus_pid" ] && break
    kill -0 "$bus_pid" 2>/dev/null || fail "the accessibility bus launcher ended"
    sleep 0.05
done
[ "${owner##* }" = "$bus_pid" ] || fail "the accessibility bus did not come up"
# What a screen reader sets when it starts; toolkits read it when they start.
a11y_status Set variant:boolean:true
a11y_status Get | grep -q 'boolean true' || fail "the screen reader flag did not stick"

start_program
/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" "$app_pid" || fail "the screen reader's view is wrong"
expect_exit 0
echo "PASS: screen reader"
