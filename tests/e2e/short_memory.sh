#!/bin/bash
# On a very large screen, with too little address space for what a window needs, the
# program says so once and goes on: with no room for the canvas's picture, one line that
# says so; with no room even for the turtle window's buffer, a few lines, not a flood; at
# both it runs on, ends with Alt+C and status 0, and never crashes.
#   XVFB_GEOMETRY=7680x4320x24 scripts/with-x.sh tests/e2e/short_memory.sh PROGRAM
source "$(dirname "$0")/driver.sh"

# The canvas needs 4 bytes a pixel of the screen; a quarter of that is what is left.
canvas_kib=$((7680 * 4320 * 4 / 1024))
vm_kib() { awk '/^VmSize:/ {print $2}' "/proc/$app_pid/status"; }

# What holds the address space, for a failure to be read from the log: the size, the
# threads, and every mapping of 16 MiB or more, with its protection and name.
address_space() {
    local task
    echo "$1: VmSize $(vm_kib) KiB; threads:$(for task in /proc/"$app_pid"/task/*; do
        printf ' %s,' "$(cat "$task/comm")"; done)"
    awk '{ split($1, ends, "-"); kib = (("0x" ends[2]) - ("0x" ends[1])) / 1024
           if (kib >= 16384) printf "  %d KiB %s %s\n", kib, $2, $6 }' \
        "/proc/$app_pid/maps" 2>/dev/null || true
}

# Starts the program with its stderr in $shots/stderr, under `ulimit -v $1` if given.
start_with_stderr_kept() {
    if [ $# -gt 0 ]; then
        (ulimit -v "$1" && exec "$program") 2>"$shots/stderr" &
    else
        "$program" 2>"$shots/stderr" &
    fi
    app_pid=$!
    main_window=$(find_window '^Form1$')
}

# Zeichne twice; the program must still run, and end with Alt+C and status 0.
draw_twice_and_end() {
    click_button "$turtle" Zeichne
    click_button "$turtle" Zeichne
    expect_running
    address_space "after Zeichne" >>"$shots/address-space"
    end_program
    expect_exit 0
}

# Room for the turtle window's buffer but not for the canvas. The limit is set on the running
# program once that buffer is there: counted from another run it could be off by more than
# the quarter left, as Qt spreads large fills over helper threads and whether a second one
# starts is a matter of timing; each takes 8 MiB of stack and a 64 MiB malloc arena.
start_with_stderr_kept
main_only=$(vm_kib)
address_space "unlimited, main window" >"$shots/address-space"
open_turtle_window
address_space "unlimited, turtle window painted" >>"$shots/address-space"
limit=$(($(vm_kib) + canvas_kib / 4))
prlimit --pid "$app_pid" --as=$((limit * 1024))
echo "limited to $limit KiB" >>"$shots/address-space"
draw_twice_and_end
[ "$(grep -c 'not enough memory' "$shots/stderr")" -eq 1 ] && [ "$(wc -l <"$shots/stderr")" -eq 1 ] ||
    fail "not one line about the canvas's memory: $(cat "$shots/stderr")
$(cat "$shots/address-space")"
echo "ok: $(cat "$shots/stderr")"

# Not even for the turtle window's buffer, of the same size as the canvas, from the start.
# Painted the window may never be; maximized, its canvas asks for the screen.
start_with_stderr_kept $((main_only + canvas_kib / 4))
address_space "limited to $((main_only + canvas_kib / 4)) KiB, main window" >"$shots/address-space"
click_button "$main_window" starten
turtle=$(find_window '^turtlegraphik$')
wait_until 10 turtle_maximized || fail "the turtle window was not maximized: $(cat "$shots/why")"
draw_twice_and_end
lines=$(wc -l <"$shots/stderr")
[ "$lines" -le 12 ] || fail "$lines lines on stderr: $(sort "$shots/stderr" | uniq -c)
$(cat "$shots/address-space")"
echo "ok: $lines lines when the window's own buffer cannot be had"
echo "PASS: short memory"
