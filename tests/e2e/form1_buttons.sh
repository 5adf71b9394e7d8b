# shellcheck shell=bash disable=SC2154 # the driver sets the window and the pictures
# Form1's two buttons as the screen shows them, for scripts that source driver.sh first:
#   form1_table X Y [S]     the table, for pixels_hold, of both buttons' frames in a client
#                           area whose top left is at X,Y, at S device pixels per pixel: each
#                           edge on the device pixels where the layout puts it, and the
#                           window's face just outside it
#   form1_buttons_whole [S] whether $main_window's client area is 402x305 pixels times S and
#                           shows both buttons whole there; why in $shots/why

# The window's face, as the style paints it.
form1_face='#EFEFEF'

form1_table() {
    local x0="$1" y0="$2" s="${3:-1}" name bx by bw bh left top right bottom inset
    while read -r name bx by bw bh; do
        left=$((x0 + bx * s)) top=$((y0 + by * s))
        right=$((x0 + (bx + bw) * s - 1)) bottom=$((y0 + (by + bh) * s - 1))
        # The rounded corners are left out.
        inset=$((3 * s))
        cat <<EOF
none $form1_face $left $((top + inset)) 1 $((bh * s - 2 * inset)) $name's left edge
none $form1_face $right $((top + inset)) 1 $((bh * s - 2 * inset)) $name's right edge
none $form1_face $((left + inset)) $top $((bw * s - 2 * inset)) 1 $name's top edge
none $form1_face $((left + inset)) $bottom $((bw * s - 2 * inset)) 1 $name's bottom edge
all $form1_face $((left - s)) $top $s $((bh * s)) left of $name
all $form1_face $((right + 1)) $top $s $((bh * s)) right of $name
all $form1_face $left $((top - s)) $((bw * s)) $s above $name
all $form1_face $left $((bottom + 1)) $((bw * s)) $s below $name
EOF
    done <<EOF
starten 103 58 141 40
Close 110 219 133 42
EOF
}

form1_buttons_whole() {
    local s="${1:-1}"
    client_area "$main_window"
    if [ "$client_width" -ne $((402 * s)) ] || [ "$client_height" -ne $((305 * s)) ]; then
        echo "Form1 is ${client_width}x$client_height device pixels, not $((402 * s))x$((305 * s))" \
            >"$shots/why"
        return 1
    fi
    pixels_hold "$(shot form1 "${client_width}x$client_height+$client_x+$client_y")" \
        < <(form1_table 0 0 "$s")
}
