#!/usr/bin/python3
"""Writes a rectangle of an X window (the root window by default) to stdout as a PPM picture.

    grab.py [WINDOW [X Y WIDTH HEIGHT]]

ImageMagick's import reads the whole window and encodes it, half a second on a large
screen; this reads only the rectangle, straight from the X server, in milliseconds.
"""
import ctypes
import sys


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_char)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


class XWindowAttributes(ctypes.Structure):
    # Only the size is read; the rest of the structure is room for what Xlib writes.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("rest", ctypes.c_byte * 256)]


def main(argv):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(XWindowAttributes)]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("grab.py: cannot open the display")
    window = x11.XDefaultRootWindow(display)
    if len(argv) > 1 and argv[1] != "root":
        window = int(argv[1], 0)
    if len(argv) > 2:
        x, y, width, height = (int(value) for value in argv[2:6])
    else:
        attributes = XWindowAttributes()
        x11.XGetWindowAttributes(display, window, ctypes.byref(attributes))
        x, y, width, height = 0, 0, attributes.width, attributes.height

    z_pixmap, all_planes = 2, 0xFFFFFFFF
    image = x11.XGetImage(display, window, x, y, width, height, all_planes, z_pixmap)
    if not image:
        sys.exit(f"grab.py: no picture of {width}x{height}+{x}+{y} in window {window:#x}")
    picture = image.contents
    if picture.bits_per_pixel != 32 or picture.byte_order != 0 or picture.red_mask != 0xFF0000:
        sys.exit("grab.py: only 32-bit little-endian true colour screens are read")
    stride = picture.bytes_per_line
    raw = ctypes.string_at(picture.data, stride * height)
    pixels = b"".join(raw[row * stride:row * stride + width * 4] for row in range(height))
    rgb = bytearray(width * height * 3)
    rgb[0::3] = pixels[2::4]
    rgb[1::3] = pixels[1::4]
    rgb[2::3] = pixels[0::4]
    sys.stdout.buffer.write(b"P6\n%d %d\n255\n" % (width, height) + rgb)


if __name__ == "__main__":
    main(sys.argv)
