#!/bin/bash
# The fonts are resolved while the window system maps the main window, not in its first
# paint: with a window manager that never answers the map, so that no Expose ever comes,
# the program has still read the font configuration's caches, and the window is unmapped.
#   WITH_WM=0 scripts/with-x.sh tests/e2e/fonts_while_mapping.sh PROGRAM
source "$(dirname "$0")/driver.sh"

coproc unanswered { exec "$driver_folder/unanswered_map.py"; }
read -r ready <&"${unanswered[0]}" && [ "$ready" = ready ] ||
    fail "could not take the window manager's place; is one running? run with WITH_WM=0"

"$program" 2>"$shots/stderr" &
app_pid=$!

made_main_window() {
    main_window=$(xdotool search --limit 1 --name '^Form1$' 2>/dev/null) && [ -n "$main_window" ]
}
wait_until 10 made_main_window || fail "the program made no Form1 window"
# Fontconfig maps its caches, and FreeType the faces it opens; neither before Qt's font
# database is built.
fonts_read() { grep -qE '/fontconfig/|\.(ttf|otf|pcf|pfb)' "/proc/$app_pid/maps"; }
wait_until 10 fonts_read || fail "no font was read while the map went unanswered"
! is_mapped "$main_window" || fail "the main window was shown after all: its paint may have read the fonts"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "PASS: fonts resolved while the map was unanswered"
