#!/bin/bash
# The window manager's close box hides a turtle window and the program goes on; on the main
# window it ends the program, turtle windows and all. Alt+C works like a click on Close.
source "$(dirname "$0")/lib.sh"

case "${2:-}" in
turtle-then-alt-c)
    start_program
    click_at "$main_window" 173 78
    turtle=$(wait_for_window '^turtlegraphik$')
    wait_maximized "$turtle"
    wmctrl -i -c "$turtle"
    wait_unmapped "$turtle"
    expect_running
    xdotool windowactivate --sync "$main_window"
    xdotool key --clearmodifiers alt+c
    expect_exit 0
    ;;
main-window)
    start_program
    click_at "$main_window" 173 78
    turtle=$(wait_for_window '^turtlegraphik$')
    wait_maximized "$turtle"
    wmctrl -i -c "$main_window"
    expect_exit 0
    ;;
*)
    fail "usage: $0 PROGRAM turtle-then-alt-c|main-window"
    ;;
esac
echo "PASS: close boxes ($2)"
