#!/usr/bin/env python3
"""Prints a coarse sketch of a PPM screenshot as text, for a failure read from a log alone:
one character a cell, a letter for each of the picture's most frequent colours, with a
legend. The picture comes from grab.py (binary PPM, maximum value 255).
    sketch.py PICTURE [COLUMNS]"""
import collections
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit(f"{path}: not a binary PPM of 8-bit colours")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:]


def main():
    path = sys.argv[1]
    columns = int(sys.argv[2]) if len(sys.argv) > 2 else 96
    width, height, pixels = read_ppm(path)
    columns = min(columns, width)
    # Terminal cells are about twice as tall as wide.
    rows = max(1, round(height * columns / width / 2))
    cells = []
    for row in range(rows):
        y = min(height - 1, (2 * row + 1) * height // (2 * rows))
        line = []
        for column in range(columns):
            x = min(width - 1, (2 * column + 1) * width // (2 * columns))
            offset = 3 * (y * width + x)
            line.append(pixels[offset:offset + 3].hex().upper())
        cells.append(line)
    counts = collections.Counter(colour for line in cells for colour in line)
    letters = {colour: letter for (colour, _), letter in zip(counts.most_common(9), "ABCDEFGHI")}
    print(f"{path}: {width}x{height}, a cell {width / columns:.1f}x{height / rows:.1f} pixels")
    for line in cells:
        print("|" + "".join(letters.get(colour, "?") for colour in line) + "|")
    print("  " + ", ".join(f"{letter} #{colour}" for colour, letter in letters.items()) + ", ? other")


if __name__ == "__main__":
    main()
