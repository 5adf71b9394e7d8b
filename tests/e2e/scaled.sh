#!/bin/bash
# The turtle window at device pixel ratios other than 1: the square keeps its logical place
# and a logical pixel's width, in pure black on white, and the captions keep their size
# (their ink at scale s about s times as tall and wide as at scale 1). Scale 1 stays exact
# to the pixel, its captions in the bitmap face.
#   scripts/with-x.sh tests/e2e/scaled.sh PROGRAM [FOLDER]
# wants a screen of about 2560x2048 (XVFB_GEOMETRY); FOLDER, if given, receives pictures of
# the turtle window's top left, scaled-<s>x.png.
source "$(dirname "$0")/driver.sh"
keep="${2:-}"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
[ "$screen_width" -ge 2048 ] && [ "$screen_height" -ge 1536 ] ||
    fail "the screen is ${screen_width}x$screen_height; run with XVFB_GEOMETRY=2560x2048x24"

# The top left 600x400 logical pixels of the turtle window's client area: the rest of the
# screen would only cost time.
client_shot() {
    client_area "$turtle"
    shot "$1" "$(px 600)x$(px 400)+$client_x+$client_y"
}

# Counts the pixels of a rectangle that are neither pure black nor pure white.
count_grey() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fill '#00FF00' -opaque '#FF00FF' \
        -fill '#FF00FF' -opaque '#000000' -opaque '#FFFFFF' -fill white +opaque '#FF00FF' \
        -fill black -opaque '#FF00FF' -format '%[fx:round(mean * w * h)]' info:
}

# Where a caption is measured, inside its button clear of the frame: x y width height.
caption_area() {
    case "$1" in
    Zeichne) echo "$(px 83) $(px 10) $(px 74) $(px 19)" ;;
    turtleende) echo "$(px 9) $(px 10) $(px 59) $(px 19)" ;;
    esac
}

# Counts a caption's pixels between black and the light background: the bitmap face has
# none, a smoothed one has them along every stroke.
count_smoothed() {
    local x y w h
    read -r x y w h < <(caption_area "$2")
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray -fill white -opaque black \
        -threshold 87.5% -negate -format '%[fx:round(mean * w * h)]' info:
}

# Starts the program at device pixel ratio SCALE, brought about by SETTING: NAME=VALUE in
# its environment, or Xft.dpi=DPI in the X server's resources as a desktop sets it (where
# it stays for later starts too). Then opens the turtle window and draws the square.
open_and_draw() {
    local setting="$1"
    scale="$2"
    case "$setting" in
    Xft.dpi=*)
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:"$'\t'"${setting#*=}"
        start_program
        ;;
    *) start_program "$setting" ;;
    esac
    click_button "$main_window" starten
    turtle=$(find_window '^turtlegraphik$')
    wait_until 10 turtle_maximized || fail "at ${scale}x: $(cat "$shots/why")"
    click_button "$turtle" Zeichne
}

# At a whole scale k every logical pixel is k x k device pixels, so the neighbourhood of the
# square is known to the pixel.
square_exact() {
    pixels_hold "$1" < <(square_table 0 0 "$scale") ||
        { echo "at ${scale}x: $(cat "$shots/why")" >&2; return 1; }
}

# At any scale: the bottom left corner's pixel is black, and nothing near the square is
# blended towards grey.
square_sharp() {
    local picture="$1" x0 x1 y1
    x0=$(px 224) x1=$(px 441) y1=$(px 159)
    pixels_hold "$picture" <<<"all #000000 $(px 232) $(px 150) 1 1 the bottom left corner" ||
        { echo "no black at the square's bottom left corner at ${scale}x" >&2; return 1; }
    [ "$(count_grey "$picture" "$x0" 0 $((x1 - x0)) "$y1")" -eq 0 ] ||
        { echo "grey pixels near the square at ${scale}x" >&2; return 1; }
}

# Sets the ink boxes (width, height) of the two captions' dark pixels, read in one go.
captions() {
    local caption x y w h boxes=()
    local args=()
    for caption in Zeichne turtleende; do
        read -r x y w h < <(caption_area "$caption")
        args+=('(' +clone -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray -threshold 50%
            -bordercolor white -border 1 -format '%@\n' -write info:- +delete ')')
    done
    mapfile -t boxes < <(convert "$1" "${args[@]}" null: | awk -F'[x+]' '{ print $1, $2 }')
    read -r zeichne_w zeichne_h <<<"${boxes[0]:-0 0}"
    read -r ende_w ende_h <<<"${boxes[1]:-0 0}"
}

# A measured length against scale times its length at scale 1, give or take DEVICE pixels,
# LOGICAL pixels and a FRACTION of the expected length.
near() {
    local what="$1" got="$2" base="$3" device="$4" logical="$5" fraction="$6" expected slack
    read -r expected slack < <(awk -v b="$base" -v s="$scale" -v d="$device" -v l="$logical" \
        -v f="$fraction" 'BEGIN { print b * s, d + l * s + f * b * s }')
    awk -v g="$got" -v e="$expected" -v d="$slack" 'BEGIN { exit !(g >= e - d && g <= e + d) }' &&
        return 0
    echo "$what is $got device pixels at ${scale}x, not $expected ± $slack" >&2
    return 1
}

# The captions' face may differ from scale 1, where a bitmap face is exact but cannot grow:
# the height of their ink (ascenders to baseline) is allowed a device pixel of rounding and
# three quarters of a logical pixel of face, the width two device pixels and a tenth. Ink
# that kept its size from scale 1 falls far outside either.
captions_scaled() {
    captions "$1"
    near '"Zeichne" ink height' "$zeichne_h" "$zeichne_h1" 1 0.75 0 &&
        near '"turtleende" ink height' "$ende_h" "$ende_h1" 1 0.75 0 &&
        near '"Zeichne" ink width' "$zeichne_w" "$zeichne_w1" 2 0 0.1 &&
        near '"turtleende" ink width' "$ende_w" "$ende_w1" 2 0 0.1
}

# The square is drawn, and then, once only, the rest on the same picture.
drawn_picture=""
square_drawn() {
    drawn_picture=$(client_shot "$1")
    pixels_hold "$drawn_picture" <<<"all #000000 $(px 232) $(px 150) 1 1 the bottom left corner"
}

check_pass() {
    local square_check="$1" name="scale-$scale"
    wait_until 10 square_drawn "$name" || fail "no square at ${scale}x"
    "$square_check" "$drawn_picture" || fail "the square at ${scale}x"
    if [ "$scale" = 1 ]; then
        captions "$drawn_picture"
        zeichne_w1=$zeichne_w zeichne_h1=$zeichne_h ende_w1=$ende_w ende_h1=$ende_h
        [ "$zeichne_h1" -ge 8 ] && [ "$ende_h1" -ge 8 ] ||
            fail "captions at 1x: ${zeichne_w1}x$zeichne_h1 and ${ende_w1}x$ende_h1"
        [ "$(count_smoothed "$drawn_picture" Zeichne)" -eq 0 ] &&
            [ "$(count_smoothed "$drawn_picture" turtleende)" -eq 0 ] ||
            fail "the captions at 1x are not the bitmap face"
    else
        captions_scaled "$drawn_picture" || fail "the captions at ${scale}x"
    fi
    [ -z "$keep" ] || convert "$drawn_picture" "$keep/scaled-${scale}x.png"
}

# Scale 1 first: it is exact to the pixel, and the captions' size there is the reference.
# Below a ratio of 1 Qt does not paint widgets properly (not even a bare QPushButton), so
# there the program need only work and end cleanly. The X resource last, as it stays.
for pass in QT_SCALE_FACTOR=1:1:square_exact QT_SCALE_FACTOR=2:2:square_exact \
    QT_SCALE_FACTOR=1.5:1.5:square_sharp QT_SCREEN_SCALE_FACTORS=1.5:1.5:square_sharp \
    QT_SCALE_FACTOR=1.33:1.33:square_sharp QT_SCALE_FACTOR=3:3:square_sharp \
    QT_SCALE_FACTOR=0.5:0.5:- Xft.dpi=192:2:square_exact; do
    IFS=: read -r setting pass_scale square_check <<<"$pass"
    open_and_draw "$setting" "$pass_scale"
    if [ "$square_check" = - ]; then
        expect_running
    else
        check_pass "$square_check"
    fi
    end_program
    expect_exit 0
done
echo "PASS: scaled"
