#!/bin/bash
# At fractional device pixel ratios, as a desktop sets them, the square's three visible
# edges are equally thick on screen: round(ratio) device pixels (at least 1), pure black
# between pure white, all along each edge.
#   scripts/with-x.sh tests/e2e/even_lines.sh PROGRAM      (a screen of about 2048x1536)
source "$(dirname "$0")/driver.sh"

# The device pixel that holds a logical pixel's centre.
centre() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", int((v + 0.5) * s) }'; }

# Whether a strip of the screen (WxH+X+Y) across an edge holds exactly THICKNESS black
# pixels and nothing but black and white; says where not in $shots/why.
strip_even() {
    local strip="$1" thickness="$2" where="$3" black other
    read -r black other < <(convert "$(shot strip "$strip")" -depth 8 txt:- | tail -n +2 |
        awk '/#000000/ {b++; next} !/#FFFFFF/ {o++} END {print b + 0, o + 0}')
    [ "$black" -eq "$thickness" ] && [ "$other" -eq 0 ] && return 0
    echo "$where: $black black, $other grey" >"$shots/why"
    return 1
}

# Strips 30 logical pixels long across both side edges and the bottom edge, at several
# places along each.
edges_even() {
    local thickness="$1" along edge
    client_area "$turtle"
    for along in 20 60 100 140; do
        for edge in 232 432; do
            strip_even "$(centre 30)x1+$((client_x + $(centre $((edge - 15)))))+$((client_y + $(centre "$along")))" \
                "$thickness" "edge x=$edge at y=$along" || return 1
        done
    done
    for along in 250 300 333 350 400 420; do
        strip_even "1x$(centre 30)+$((client_x + $(centre "$along")))+$((client_y + $(centre 135)))" \
            "$thickness" "bottom edge at x=$along" || return 1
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
