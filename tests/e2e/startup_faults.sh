#!/bin/bash
# Without a display to draw on the program must say so in one line and end with status 1:
# no abort, no core, no advice to reinstall, and no waiting forever on a display that
# never answers. What names the window system and the display counts as Qt counts it: a
# platform that needs no display starts whatever DISPLAY says, and what Qt does not take for
# a platform (--platform=NAME) does not count. Run as from cron, without XDG_RUNTIME_DIR, the
# program passes on no notice of Qt's about it. Needs no X server of its own; each case sets
# up its own surroundings.
#   tests/e2e/startup_faults.sh PROGRAM
set -euo pipefail

program="$(realpath "$1")"
limit=10 # seconds a case may take, giving up on a silent display included
# Seconds a program that starts must still be running: past the start-up watch's deadline, so
# that one still starting would have ended with its line by then.
runs_for=7
work="$(mktemp -d)"
listener=""
cleanup() {
    [ -n "$listener" ] && kill "$listener" 2>/dev/null && wait "$listener" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Whether anything serves X display $1: libxcb tries the abstract socket, the socket file,
# and for ":N" also TCP port 6000+N on the local host.
display_in_use() {
    [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] ||
        grep -q "/tmp/.X11-unix/X$1\$" /proc/net/unix ||
        awk -v port="$(printf '%04X' $((6000 + $1)))" \
            '$4 == "0A" && $2 ~ ":" port "$" {found = 1} END {exit !found}' \
            /proc/net/tcp /proc/net/tcp6
}

# Far above the numbers X servers pick for themselves, so that none takes it meanwhile.
free_display() {
    local n=$((1000 + RANDOM % 5000))
    while display_in_use "$n"; do n=$((n + 1)); done
    echo "$n"
}

# A display that takes the connection and then never says a word: a listening socket,
# in the abstract namespace where libxcb looks first, that nobody ever accepts on.
silent=$(free_display)
perl -MIO::Socket::UNIX -e '
    my $socket = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Listen => 5,
                                       Local => "\0/tmp/.X11-unix/X$ARGV[0]")
        or die "cannot listen: $!\n";
    print "ready\n"; close STDOUT; sleep' "$silent" >"$work/listening" &
listener=$!
for _ in $(seq 100); do
    [ -s "$work/listening" ] && break
    kill -0 "$listener" 2>/dev/null || { echo "FAIL: no silent display to test with" >&2; exit 1; }
    sleep 0.05
done
# Chosen once the silent one is taken, so that it cannot be the same.
no_server=$(free_display)

# name | environment | arguments | what the one line must name (an extended regex), or
# "RUNS" for a program that must start and say nothing of a fault
cases=(
    "DISPLAY not set|||DISPLAY"
    "DISPLAY empty|DISPLAY=||DISPLAY"
    "no server on :$no_server|DISPLAY=:$no_server||:$no_server([^0-9]|\$)"
    "silent server on unix:$silent|DISPLAY=unix:$silent||unix:$silent([^0-9]|\$)"
    "-platform nosuchplatform||-platform nosuchplatform|nosuchplatform"
    "QT_QPA_PLATFORM=nosuchplatform|QT_QPA_PLATFORM=nosuchplatform||nosuchplatform"
    "-platform naming no platform||-platform ;|-platform \";\" names no window system platform"
    "QT_QPA_PLATFORM naming no platform|QT_QPA_PLATFORM=;:||QT_QPA_PLATFORM=\";:\" names no"
    "-platform offscreen, DISPLAY without a server|DISPLAY=:$no_server|-platform offscreen|RUNS"
    "--platform offscreen, DISPLAY without a server|DISPLAY=:$no_server|--platform offscreen|RUNS"
    "--platform offscreen, a silent DISPLAY|DISPLAY=unix:$silent|--platform offscreen|RUNS"
    "xcb;offscreen, X without a server|DISPLAY=:$no_server QT_QPA_PLATFORM=xcb;offscreen||RUNS"
    "--platform=offscreen, not Qt's|DISPLAY=:$no_server|--platform=offscreen|:$no_server([^0-9]|\$)"
    "-platform with nothing after it|DISPLAY=:$no_server|-platform|:$no_server([^0-9]|\$)"
    "-display over DISPLAY|DISPLAY=unix:$silent|-display :$no_server|cannot connect to X display \":$no_server\"$"
    "--display over DISPLAY|DISPLAY=unix:$silent|--display :$no_server|cannot connect to X display \":$no_server\"$"
)

core_pattern=$(cat /proc/sys/kernel/core_pattern)
[[ "$core_pattern" == "|"* ]] &&
    echo "note: cores go to $core_pattern; only the exit status shows a crash" >&2
ulimit -c unlimited

failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r name environment arguments expected <<<"$row"
    dir="$work/case"
    rm -rf "$dir" && mkdir "$dir"
    seconds=$limit
    [ "$expected" = RUNS ] && seconds=$runs_for
    # The shell's own "Aborted" notice is left out: the status tells it.
    # shellcheck disable=SC2086 # the table's fields are word lists
    status=$({ (cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES $environment \
        timeout -k 2 "$seconds" "$program" $arguments) >"$work/out" 2>"$work/err" &&
        echo 0 || echo $?; } 2>/dev/null)

    problems=()
    if [ "$expected" = RUNS ]; then
        [ "$status" -eq 124 ] || problems+=("ended with status $status within ${seconds}s")
        grep -q '^turtle:' "$work/err" && problems+=("said it cannot start")
        grep -q 'XDG_RUNTIME_DIR' "$work/err" && problems+=("passed on a notice about XDG_RUNTIME_DIR")
    elif [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        problems+=("still running after ${limit}s")
    elif [ "$status" -gt 128 ]; then
        problems+=("killed by SIG$(kill -l $((status - 128)))")
    elif [ "$status" -ne 1 ]; then
        problems+=("exit status $status, expected 1")
    fi
    if [ "$expected" != RUNS ]; then
        lines=$(wc -l <"$work/err")
        [ "$lines" -eq 1 ] || problems+=("$lines lines on stderr, expected 1")
        head -n 1 "$work/err" | grep -qE -- "$expected" ||
            problems+=("the first stderr line does not name /$expected/")
    fi
    [ -s "$work/out" ] && problems+=("printed on stdout")
    grep -qi reinstall "$work/err" "$work/out" && problems+=("advises reinstalling")
    [ -z "$(find "$dir" -name 'core*')" ] || problems+=("left a core file")

    if [ ${#problems[@]} -eq 0 ] && [ "$expected" = RUNS ]; then
        echo "ok: $name: still running after ${seconds}s"
        sed 's/^/    stderr: /' "$work/err"
    elif [ ${#problems[@]} -eq 0 ]; then
        echo "ok: $name: $(cat "$work/err")"
    else
        failures=$((failures + 1))
        echo "FAIL: $name: $(IFS=';'; echo "${problems[*]}")" >&2
        sed 's/^/    stderr: /' "$work/err" >&2
    fi
done
[ "$failures" -eq 0 ] || { echo "FAIL: $failures of ${#cases[@]} start-up faults handled badly" >&2; exit 1; }
echo "PASS: start-up faults"
