#!/bin/bash
# A teacher's day on a bare Debian 12 root: installs libturtle-dev with g++ and pkg-config and
# nothing else, makes the model answer's picture, then grades a class of three unchanged
# learner programs (tests/library/grading/: one right, one a line short, one whose lines go
# above the window) with the very commands README.md's "Grading a class" gives, read from the
# README itself, while the teacher's desktop is on DISPLAY. Checks turtle-compare's verdicts
# and exit status, opens report.html in headless chromium and keeps its screenshot. Then a
# learner's program that saves after run() does so once its window was closed, shown in an
# X server outside the root, and at once without any display.
#   scripts/grading-check.sh [DEB]     (default: dist/libturtle-dev_*.deb)
# What the teacher got (report.html, its screenshot report.png, the pictures, turtle-compare's
# output) is kept in build/grading-check/. Shares the bootstrapped root and the downloaded
# packages with the other fresh-root checks (scripts/fresh-root.sh).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
project="$(dirname "$here")"
source "$here/fresh-root.sh" grading-check "$@"
fresh_root_package 'libturtle-dev_*.deb' "${1:-}"
# Outside the root: the teacher's desktop and browser, and the e2e driver's tools.
"$here/apt-install.sh" chromium xvfb xauth openbox xdotool x11-utils wmctrl imagemagick python3
fresh_root_share_x11
fresh_root_take "$deb"
kept="$project/build/grading-check"
rm -rf "$kept" && mkdir -p "$kept"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The README's commands for grading a class: the indented block of "Grading a class" that
# begins with `mkdir -p pictures`, unindented, exactly as a teacher copies it.
readme_grading_loop() {
    awk '/^## / { section = ($0 == "## Grading a class"); next }
        section && !started && $0 == "    mkdir -p pictures" { started = 1 }
        started && /^    / { print substr($0, 5); next }
        started { exit }' "$project/README.md"
}
loop="$(readme_grading_loop)"
for part in 'for program in class/*.cpp' 'TURTLE_PICTURE=' 'turtle-compare --html report.html'; do
    [[ "$loop" == *"$part"* ]] || fail "README.md's \"Grading a class\" has no loop with: $part"
done

echo "Installing $(basename "$deb") with g++ and pkg-config"
in_root env DEBIAN_FRONTEND=noninteractive apt-get update -q >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; exit 1; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$deb")" g++ pkg-config >>"$work/apt.log" 2>&1 ||
    { tail -n 40 "$work/apt.log" >&2; exit 1; }
echo "$(grep -c '^Setting up' "$work/apt.log" || true) packages set up in the fresh root"

home=/home/teacher
mkdir -p "$root$home/class" "$root$home/model" && mkdir -m 700 "$root/run/teacher"
cp "$project"/tests/library/grading/class/*.cpp "$root$home/class/"
cp "$project/tests/library/grading/model.cpp" "$root$home/model/"
printf '%s\n' "$loop" >"$root$home/grade.sh"

# As the teacher, with no display: a home of their own, nothing from the host's environment.
as_teacher() {
    chroot "$root" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
        XDG_RUNTIME_DIR=/run/teacher sh -c "cd $home && $1"
}

echo "== the model answer's picture: model.png"
# shellcheck disable=SC2016 # the teacher's shell expands it
as_teacher 'g++ -std=c++20 model/model.cpp $(pkg-config --cflags --libs turtle) -o model/model &&
    TURTLE_PICTURE=model.png model/model' || fail "the model answer gives no model.png"

# At the teacher's desktop: DISPLAY names an X server outside the root, so a learner's window
# would be shown, and wait to be closed, unless the README's commands keep it away.
echo "== README.md's grading of class/, at a desktop:"
sed 's/^/    /' "$root$home/grade.sh"
cat >"$work/grade-at-desktop" <<EOF2
#!/bin/sh
status=0
timeout 600 chroot "$root" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \\
    XDG_RUNTIME_DIR=/run/teacher DISPLAY="\$DISPLAY" bash -c 'cd $home && bash grade.sh' \\
    >"$work/verdicts" 2>"$work/grading-stderr" || status=\$?
echo "\$status" >"$work/status"
EOF2
chmod +x "$work/grade-at-desktop"
"$here/with-x.sh" "$work/grade-at-desktop"

status="$(cat "$work/status")"
cp "$work/verdicts" "$work/grading-stderr" "$kept/"
echo "turtle-compare said (exit status $status):" && cat "$work/verdicts"
[ ! -s "$work/grading-stderr" ] || { echo "and on stderr:" && cat "$work/grading-stderr"; }
[ "$status" -ne 124 ] || fail "the grading did not end within 600 s: a learner's window waits?"
# Two pictures differ from the model, so turtle-compare ends with 1.
[ "$status" -eq 1 ] || fail "the grading ended with $status, not turtle-compare's 1 for a differing picture"
# Lines leave their end pixel, as LineTo does. Anna's square is the model's. Ben's lacks the
# left side: the 100 pixels from the top left corner (232, 50) down to home, whose own pixel
# the first side drew. Cara's square of 200 lacks 199 of the model's pixels (its top side's
# 100, its right side's 99: her bottom edge holds the lowest) and has 300 beyond them (her
# bottom edge past the model's corner 99, her right side from row 150 to the top row 151,
# her left side above the model's 50); her top side lies above the window, so what differs
# reaches from the top row to her bottom edge, from her left side to her right.
expected=(
    '^pictures/anna\.png: identical$'
    '^pictures/ben\.png: 100 pixels differ, in 1x100\+232\+50$'
    '^pictures/cara\.png: 499 pixels differ, in 201x151\+232\+0$'
)
cp "$root$home/report.html" "$root$home/model.png" "$kept/"
cp -r "$root$home/pictures" "$kept/"
mapfile -t verdicts <"$work/verdicts"
[ ${#verdicts[@]} -eq ${#expected[@]} ] ||
    fail "turtle-compare printed ${#verdicts[@]} lines, not one for each of the 3 learners"
for i in "${!expected[@]}"; do
    [[ "${verdicts[i]}" =~ ${expected[i]} ]] || fail "verdict ${verdicts[i]} does not match ${expected[i]}"
    # The same verdict, under the picture's name, in the report.
    grep -qF "<p class=\"verdict\">${verdicts[i]}</p>" "$kept/report.html" ||
        fail "report.html lacks the verdict: ${verdicts[i]}"
done

echo "== report.html in headless chromium"
# In a session of its own, so that its helpers end with it; as root it needs --no-sandbox.
# Wide enough for the three pictures of a row at their own size, tall enough for the class.
setsid chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --force-device-scale-factor=1 --window-size=1500,1500 --user-data-dir="$work/chromium" \
    --screenshot="$kept/report.png" "file://$kept/report.html" >"$work/chromium.log" 2>&1 &
browser=$!
for _ in $(seq 900); do
    kill -0 "$browser" 2>/dev/null || break
    sleep 0.1
done
kill -KILL -- "-$browser" 2>/dev/null || true
wait "$browser" 2>/dev/null || true
[ -s "$kept/report.png" ] || { cat "$work/chromium.log" >&2; fail "chromium made no screenshot"; }
# The diffs at their own size, in exact colours: blue where a learner lacks the model's lines
# (Ben's 100, Cara's 199), orange where one drew beyond them (Cara's 300). The legend's words
# add a few of either.
count_colour() { # count_colour PICTURE #RRGGBB
    convert "$1" -alpha off -fill white +opaque "$2" -fill black -opaque "$2" \
        -format '%[fx:round(w*h*(1-mean))]' info:
}
blue="$(count_colour "$kept/report.png" '#0072B2')"
orange="$(count_colour "$kept/report.png" '#E69F00')"
echo "the screenshot shows $blue blue and $orange orange pixels"
[ "$blue" -ge 299 ] || fail "the report's diffs show only $blue blue pixels"
[ "$orange" -ge 300 ] || fail "the report's diffs show only $orange orange pixels"

echo "== run() then save(\"after.png\"): once the window was closed, and without a display"
mkdir -p "$root$home/after"
cp "$project/tests/library/grading/save_after_run.cpp" "$root$home/after/"
# Under the star's name, as the on-screen check knows the star's window.
# shellcheck disable=SC2016
as_teacher 'cd after && g++ -std=c++20 save_after_run.cpp $(pkg-config --cflags --libs turtle) -o star' ||
    fail "the program saving after run() does not build"
star_png=/usr/share/doc/libturtle-dev/examples/star.png
cat >"$work/star-in-root" <<EOF2
#!/bin/sh
exec chroot "$root" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
    DISPLAY="\$DISPLAY" XDG_RUNTIME_DIR=/run/teacher sh -c 'cd $home/after && exec ./star'
EOF2
chmod +x "$work/star-in-root"
"$here/with-x.sh" "$project/tests/library/star_on_screen.sh" "$work/star-in-root"
[ -f "$root$home/after/after.png" ] || fail "nothing saved to after.png after the window was closed"
differing="$(compare -metric AE "$root$star_png" "$root$home/after/after.png" null: 2>&1 || true)"
[ "$differing" = "0" ] || fail "after.png, saved after the window was closed, differs from the star in $differing pixels"
mv "$root$home/after/after.png" "$kept/after.png"
# Without a display run() says so and returns at once; the save after it still works.
as_teacher 'cd after && ./star' 2>"$work/no-display" ||
    { cat "$work/no-display" >&2; fail "without a display nothing was saved after run()"; }
grep -q 'no display to show the turtle window on' "$work/no-display" ||
    { cat "$work/no-display" >&2; fail "run() without a display did not say so"; }
differing="$(compare -metric AE "$root$star_png" "$root$home/after/after.png" null: 2>&1 || true)"
[ "$differing" = "0" ] || fail "after.png, saved without a display, differs from the star in $differing pixels"

echo "Kept in $kept: report.html, its screenshot report.png, model.png, pictures/, verdicts, after.png"
echo "PASS: in a fresh Debian 12 root, README.md's grading gives the three verdicts and exit status 1, chromium shows the report, and a picture is saved after the window was closed"
