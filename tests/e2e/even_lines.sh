#!/bin/bash
# At fractional device pixel ratios, as a desktop sets them, the square's three visible
# edges are equally thick on screen: round(ratio) device pixels (at least 1), pure black
# between pure white, all along each edge.
#   scripts/with-x.sh tests/e2e/even_lines.sh PROGRAM      (a screen of about 2048x1536)
source "$(dirname "$0")/driver.sh"

# The device pixel that holds a logical pixel's centre.
centre() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", int((v + 0.5) * s) }'; }

# "BLACK OTHER": the black pixels of a strip across an edge, and those neither black nor white.
strip_counts() {
    convert "$(shot strip "$1")" -depth 8 txt:- | tail -n +2 |
        awk '/#000000/ {b++; next} !/#FFFFFF/ {o++} END {print b + 0, o + 0}'
}

# Strips 30 logical pixels long across both side edges and the bottom edge, at several
# places along each.
edges_even() {
    local thickness="$1" black other strip along edge
    client_area "$turtle"
    : >"$shots/why"
    for along in 20 60 100 140; do
        for edge in 232 432; do
            strip="$(centre 30)x1+$((client_x + $(centre $((edge - 15)))))+$((client_y + $(centre "$along")))"
            read -r black other < <(strip_counts "$strip")
            [ "$black" -eq "$thickness" ] && [ "$other" -eq 0 ] && continue
            echo "edge x=$edge at y=$along: $black black, $other grey" >"$shots/why"
            return 1
        done
    done
    for along in 250 300 333 350 400 420; do
        strip="1x$(centre 30)+$((client_x + $(centre "$along")))+$((client_y + $(centre 135)))"
        read -r black other < <(strip_counts "$strip")
        [ "$black" -eq "$thickness" ] && [ "$other" -eq 0 ] && continue
        echo "bottom edge at x=$along: $black black, $other grey" >"$shots/why"
        return 1
    done
}

for pass in QT_SCALE_FACTOR=1.25:1.25:1 QT_SCALE_FACTOR=1.5:1.5:2 QT_SCALE_FACTOR=1.75:1.75:2 \
    QT_SCREEN_SCALE_FACTORS=1.75:1.75:2 QT_SCALE_FACTOR=2.5:2.5:3 Xft.dpi=168:1.75:2; do
    IFS=: read -r setting scale thickness <<<"$pass"
    case "$setting" in
    Xft.dpi=*)
        # As a desktop sets it, in the X server's resources, where it stays for later starts.
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:"$'\t'"${setting#*=}"
        start_program
        ;;
    *) start_program "$setting" ;;
    esac
    open_turtle_window
    click_button "$turtle" Zeichne
    wait_until 10 edges_even "$thickness" || fail "uneven lines at ${scale}x: $(cat "$shots/why")"
    end_program
    expect_exit 0
    echo "${scale}x: every edge $thickness device pixels"
done
echo "PASS: even lines"
