#!/bin/bash
# A learner's picture depends on the moves alone: saved while its window is on a real screen
# (X with or without a window manager, Wayland), at device pixel ratios 1 and 2, the program
# writes byte for byte the file it writes offscreen. Several runs, because whether the window
# manager has maximized the window by the time of the save is a matter of timing.
#   same_file_on_screen.sh PROGRAM EXPECTED.png    (inside scripts/with-x.sh or with-weston.sh)
set -euo pipefail
program="$1"
expected="$2"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

if [ -n "${WAYLAND_DISPLAY:-}" ]; then on_screen=Wayland; else on_screen="X (window manager: ${WITH_WM:-1})"; fi
for ratio in 1 2; do
    for run in 1 2 3; do
        saved="$folder/ratio-$ratio-run-$run.png"
        QT_SCALE_FACTOR="$ratio" timeout 30 "$program" "$saved" ||
            { echo "FAIL: $program $saved ended with status $? on $on_screen" >&2; exit 1; }
        cmp -s "$expected" "$saved" || {
            echo "FAIL: at ratio $ratio, run $run, on $on_screen the saved picture is not $expected:" \
                "$(file -b "$saved" 2>/dev/null || stat -c '%s bytes' "$saved")" >&2
            exit 1
        }
    done
done
echo "PASS: six saves at ratios 1 and 2 on $on_screen, each byte for byte $expected"
