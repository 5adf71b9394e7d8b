#!/bin/bash
# Runs the real program under valgrind's memcheck in a private X server: start, "starten",
# "Zeichne", Close. Prints valgrind's summary and the errors whose stack passes through
# the program's own sources; exits non-zero if there is any such error or the program
# did not end cleanly.
#   scripts/valgrind.sh [PROGRAM]     (default: the release build)
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/release/turtle}")"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
export VALGRIND_LOG="$log"

scripts/with-x.sh bash -c '
    source tests/e2e/lib.sh "$1"
    valgrind --log-file="$VALGRIND_LOG" --leak-check=full --show-leak-kinds=definite \
        --num-callers=30 "$program" &
    app_pid=$!
    main_window=$(timeout 120 xdotool search --sync --onlyvisible --name "^Form1$" | head -1)
    click_at "$main_window" 173 78
    turtle=$(timeout 120 xdotool search --sync --onlyvisible --name "^turtlegraphik$" | head -1)
    sleep 5
    click_at "$turtle" 120 19
    sleep 3
    xdotool windowactivate --sync "$main_window"
    xdotool key --clearmodifiers alt+c
    for _ in $(seq 600); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    wait "$app_pid"
' valgrind "$program"

grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost" "$log"
# An error block runs from its first line to the blank line that ends it.
own=$(awk -v RS= '/\/src\/|uturtle|canvas|unit1|Tturtlegraphik|TForm1|Canvas::|forwd|turtle_init/' "$log" |
      grep -cE "^==[0-9]+== (Invalid|Conditional|Use of|Mismatched|Syscall|[0-9,]+ bytes in)" || true)
echo "errors through the program's own code: $own"
[ "$own" -eq 0 ]
