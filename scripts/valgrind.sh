#!/bin/bash
# Runs the real program under valgrind's memcheck in a private X server: start, "starten",
# "Zeichne", Close. Prints valgrind's summary and the errors that come from the program's
# own code; exits non-zero if there is any such error or the program did not end cleanly.
#   scripts/valgrind.sh [PROGRAM]     (default: the release build)
# An error is the program's when one of the top frames of one of its stacks (where it
# happened, where the memory came from, where an uninitialised value was made) is in the
# program's own sources: a frame "(file:line)" naming a file of src/, or, in a build without
# debug information, a frame "(in PROGRAM)". Only the top frames: every stack ends in main,
# and an error deep inside a library is the library's.
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/release/turtle}")"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
# One log per process: whatever the program forks writes its own.
export VALGRIND_LOG="$logs/vg.%p.log"

# Under valgrind everything is some fifty times slower: the deadlines are long, and what the
# program is waited for is what it shows, not a guess at how long that takes.
scripts/with-x.sh bash -c '
    source tests/e2e/driver.sh "$1"
    valgrind --log-file="$VALGRIND_LOG" --leak-check=full --show-leak-kinds=definite \
        --track-origins=yes --num-callers=30 "$program" &
    app_pid=$!
    main_window=$(find_window "^Form1$" 120)
    click_button "$main_window" starten
    turtle=$(find_window "^turtlegraphik$" 120)
    wait_until 120 turtle_maximized_and_white || fail "no turtle window: $(cat "$shots/why")"
    click_button "$turtle" Zeichne
    wait_until 120 square_shown || fail "no square: $(cat "$shots/why")"
    end_program
    expect_exit 0 120
' valgrind "$program"

grep -hE "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost" "$logs"/vg.*.log
# The program's sources, and the files the build makes from them (moc_X.cpp, ui_X.h).
own_files=$(find src -type f -printf '%f\n' |
    sed -E 's/^(.*)\.h$/&\nmoc_\1.cpp/; s/^(.*)\.ui$/ui_\1.h/' | tr '\n' ' ')
awk -v own_files="$own_files" -v program="$program" -v depth=8 '
    BEGIN { n = split(own_files, list, " "); for (i = 1; i <= n; i++) own[list[i]] = 1 }
    function own_frame(line,    where, file) {
        if (!match(line, /\(([^()]*)\)$/)) return 0
        where = substr(line, RSTART + 1, RLENGTH - 2)
        if (where == "in " program) return 1
        if (!match(where, /:[0-9]+$/)) return 0
        file = substr(where, 1, RSTART - 1)
        sub(/.*\//, "", file)
        return file in own
    }
    # Each line without its "==PID== " prefix; a block ends at a line with nothing after it.
    { sub(/^==[0-9]+== ?/, "") }
    /^$/ { if (headline != "" && mine) { count++; print "own error: " headline } headline = ""; next }
    headline == "" { headline = $0; mine = 0; frames = 0; next }
    /^ +(at|by) 0x/ {
        if ($0 ~ /vg_replace_|vgpreload_/) next
        if (++frames <= depth && own_frame($0)) mine = 1
        next
    }
    { frames = 0 }
    END { print "errors from the program'"'"'s own code: " count + 0; exit count > 0 }
' "$logs"/vg.*.log
