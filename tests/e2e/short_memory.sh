#!/bin/bash
# On a very large screen, with too little address space for what a window needs, the
# program says so once and goes on: with no room for the canvas's picture, one line that
# says so; with no room even for the turtle window's buffer, a few lines, not a flood; at
# both it runs on, ends with Alt+C and status 0, and never crashes.
#   XVFB_GEOMETRY=7680x4320x24 scripts/with-x.sh tests/e2e/short_memory.sh PROGRAM
source "$(dirname "$0")/driver.sh"

# The address space the program holds once its main window, or a turtle window too, is
# shown: the limits below are counted from these, not from this machine's libraries.
vm_kib() { awk '/^VmSize:/ {print $2}' "/proc/$app_pid/status"; }
start_program
main_only=$(vm_kib)
open_turtle_window
with_turtle=$(vm_kib)
end_program
expect_exit 0

# Runs the program with at most $1 KiB of address space, opens a turtle window and presses
# Zeichne twice; its stderr lands in $shots/stderr.
run_limited() {
    (ulimit -v "$1" && exec "$program") 2>"$shots/stderr" &
    app_pid=$!
    main_window=$(find_window '^Form1$')
    click_button "$main_window" starten
    turtle=$(find_window '^turtlegraphik$')
    # Painted it may never be, for want of memory; maximized, its canvas asks for the screen.
    wait_until 10 turtle_maximized || fail "the turtle window was not maximized: $(cat "$shots/why")"
    click_button "$turtle" Zeichne
    click_button "$turtle" Zeichne
    expect_running
    end_program
    expect_exit 0
}

# The canvas needs 4 bytes a pixel of the screen; a quarter of that is left.
canvas_kib=$((7680 * 4320 * 4 / 1024))
run_limited $((with_turtle + canvas_kib / 4))
[ "$(grep -c 'not enough memory' "$shots/stderr")" -eq 1 ] && [ "$(wc -l <"$shots/stderr")" -eq 1 ] ||
    fail "not one line about the canvas's memory: $(cat "$shots/stderr")"
echo "ok: $(cat "$shots/stderr")"

# Not even the turtle window's buffer, of the same size as the canvas.
run_limited $((main_only + canvas_kib / 4))
lines=$(wc -l <"$shots/stderr")
[ "$lines" -le 12 ] || fail "$lines lines on stderr: $(sort "$shots/stderr" | uniq -c)"
echo "ok: $lines lines when the window's own buffer cannot be had"
echo "PASS: short memory"
