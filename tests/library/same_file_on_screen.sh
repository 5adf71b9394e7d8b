#!/bin/bash
# A learner's picture depends on the moves alone: saved while its window is on a real screen
# (X with or without a window manager, Wayland), at device pixel ratios 1 and 2, the program
# writes byte for byte the file it writes offscreen. Several runs, because whether the window
# manager has maximized the window by the time of the save is a matter of timing.
#   same_file_on_screen.sh PROGRAM EXPECTED.png [TITLE=ANSWER ...]
#                                               (inside scripts/with-x.sh or with-weston.sh)
# Each TITLE=ANSWER answers the program's dialog of that title as a user does: once it has
# the keyboard, the answer is typed and Return pressed.
set -euo pipefail
program="$1"
expected="$2"
answers=("${@:3}")
folder="$(mktemp -d)"
program_pid=""
trap '[ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null; rm -rf "$folder"' EXIT

# Until the dialog titled $1 has the keyboard. Under Wayland the client's own protocol log
# tells (its stderr, $2); under X the window is focused as a window manager would.
wait_for_keyboard() {
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        python3 "$(dirname "$0")/wayland_focus.py" "$2" "$1"
        return
    fi
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --limit 1 --name "^$1\$") || return 1
    if [ "${WITH_WM:-1}" = 0 ]; then
        xdotool windowfocus --sync "$window"
    else
        xdotool windowactivate --sync "$window"
    fi
}

# Runs the program at device pixel ratio $2 to save $1, answering its dialogs; its status is
# the program's.
save_answering() {
    local log="$folder/protocol.log" answer
    if [ -n "${WAYLAND_DISPLAY:-}" ] && [ "${#answers[@]}" -gt 0 ]; then
        QT_SCALE_FACTOR="$2" WAYLAND_DEBUG=client timeout 30 "$program" "$1" 2>"$log" &
    else
        QT_SCALE_FACTOR="$2" timeout 30 "$program" "$1" &
    fi
    program_pid=$!
    for answer in "${answers[@]}"; do
        wait_for_keyboard "${answer%%=*}" "$log" ||
            { echo "FAIL: no dialog ${answer%%=*} with the keyboard on $on_screen" >&2; return 1; }
        xdotool type --delay 30 "${answer#*=}"
        xdotool key Return
    done
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    return "$status"
}

if [ -n "${WAYLAND_DISPLAY:-}" ]; then on_screen=Wayland; else on_screen="X (window manager: ${WITH_WM:-1})"; fi
for ratio in 1 2; do
    for run in 1 2 3; do
        saved="$folder/ratio-$ratio-run-$run.png"
        save_answering "$saved" "$ratio" ||
            { echo "FAIL: $program $saved ended with status $? on $on_screen" >&2; exit 1; }
        cmp -s "$expected" "$saved" || {
            echo "FAIL: at ratio $ratio, run $run, on $on_screen the saved picture is not $expected:" \
                "$(file -b "$saved" 2>/dev/null || stat -c '%s bytes' "$saved")" >&2
            exit 1
        }
    done
done
echo "PASS: six saves at ratios 1 and 2 on $on_screen, each byte for byte $expected"
