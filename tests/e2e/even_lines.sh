#!/bin/bash
# At fractional device pixel ratios, as a desktop sets them, the square's three visible
# edges are equally thick on screen: round(ratio) device pixels (at least 1), pure black
# between pure white, all along each edge.
#   scripts/with-x.sh tests/e2e/even_lines.sh PROGRAM      (a screen of about 2048x1536)
source "$(dirname "$0")/lib.sh"

scale=1
# A logical coordinate in device pixels: the device pixel holding the logical pixel's centre.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", int((v + 0.5) * s) }'; }

# Prints the black pixels of a one-pixel strip of the picture and those neither black nor
# white: "BLACK OTHER".
strip_counts() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- | tail -n +2 |
        awk '/#000000/ {b++; next} !/#FFFFFF/ {o++} END {print b + 0, o + 0}'
}

edges_even() {
    local picture="$1" thickness="$2" black other where
    client_area "$turtle"
    for along in 20 60 100 140; do
        for edge in 232 432; do
            where="$(px 30)x1+$((client_x + $(px $((edge - 15)))))+$((client_y + $(px "$along")))"
            read -r black other < <(strip_counts "$picture" "$where")
            [ "$black" -eq "$thickness" ] && [ "$other" -eq 0 ] ||
                { echo "edge x=$edge at y=$along: $black black, $other grey at ${scale}x" >&2; return 1; }
        done
    done
    for along in 250 300 333 350 400 420; do
        where="1x$(px 30)+$((client_x + $(px "$along")))+$((client_y + $(px 135)))"
        read -r black other < <(strip_counts "$picture" "$where")
        [ "$black" -eq "$thickness" ] && [ "$other" -eq 0 ] ||
            { echo "bottom edge at x=$along: $black black, $other grey at ${scale}x" >&2; return 1; }
    done
}

square_even() { edges_even "$(shot "scale-$scale")" "$1"; }

for pass in QT_SCALE_FACTOR=1.25:1.25:1 QT_SCALE_FACTOR=1.5:1.5:2 QT_SCALE_FACTOR=1.75:1.75:2 \
    QT_SCREEN_SCALE_FACTORS=1.75:1.75:2 QT_SCALE_FACTOR=2.5:2.5:3 Xft.dpi=168:1.75:2; do
    IFS=: read -r setting scale thickness <<<"$pass"
    case "$setting" in
    Xft.dpi=*)
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:"$'\t'"${setting#*=}"
        start_program
        ;;
    *)
        export "${setting?}"
        start_program
        unset "${setting%%=*}"
        ;;
    esac
    click_at "$main_window" "$(px 173)" "$(px 78)" # "starten"
    turtle=$(wait_for_window '^turtlegraphik$')
    wait_maximized "$turtle"
    click_at "$turtle" "$(px 120)" "$(px 19)" # "Zeichne"
    eventually square_even "$thickness" || fail "uneven lines at ${scale}x"
    xdotool windowactivate --sync "$main_window"
    xdotool key --clearmodifiers alt+c
    expect_exit 0
    echo "${scale}x: every edge $thickness device pixels"
done
echo "PASS: even lines"
