#!/bin/bash
# The window manager's close box hides a turtle window and the program goes on; on the main
# window it ends the program, turtle windows and all. Alt+C works like a click on Close.
source "$(dirname "$0")/driver.sh"

case "${2:-}" in
turtle-then-alt-c)
    start_program
    open_turtle_window
    wmctrl -i -c "$turtle"
    wait_unmapped "$turtle"
    expect_running
    end_program
    expect_exit 0
    ;;
main-window)
    start_program
    open_turtle_window
    wmctrl -i -c "$main_window"
    expect_exit 0
    ;;
*)
    fail "usage: $0 PROGRAM turtle-then-alt-c|main-window"
    ;;
esac
echo "PASS: close boxes ($2)"
