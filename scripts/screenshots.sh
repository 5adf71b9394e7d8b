#!/bin/bash
# Takes the README's screenshots from the real program in a private 800x600 X server.
#   scripts/screenshots.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/release/turtle}")"
XVFB_GEOMETRY=800x600x24 exec scripts/with-x.sh bash -c '
    source tests/e2e/lib.sh "$1"
    start_program
    import -window root docs/screenshot-main.png
    click_at "$main_window" 173 78
    turtle=$(wait_for_window "^turtlegraphik$")
    wait_maximized "$turtle"
    click_at "$turtle" 120 19
    sleep 0.3
    import -window root docs/screenshot-square.png
' screenshots "$program"
