#!/bin/bash
# Takes the README's screenshots from the real program in a private 800x600 X server.
#   scripts/screenshots.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/release/turtle}")"
XVFB_GEOMETRY=800x600x24 exec scripts/with-x.sh bash -c '
    source tests/e2e/driver.sh "$1"
    start_program
    # Painted: the window in its colour left of "starten", the caption dark on the button.
    main_shown() {
        client_area "$main_window"
        pixels_hold "$(shot main)" <<EOF
all #EFEFEF $((client_x + 10)) $((client_y + 10)) 80 80 the window left of starten
not-all #EFEFEF $((client_x + 120)) $((client_y + 70)) 100 16 the caption of starten
EOF
    }
    wait_until 10 main_shown || fail "the main window was not painted: $(cat "$shots/why")"
    convert "$shots/main.ppm" docs/screenshot-main.png
    open_turtle_window
    draw_square
    convert "$(shot square)" docs/screenshot-square.png
    end_program
    expect_exit 0
' screenshots "$program"
