#!/usr/bin/python3
"""Sends a top-level X window on a detour to another place and back, in the order that left
a maximized window painted at another monitor's ratio: the program is told of the detour
and, while it asks the server where the window is, of the way back.

    screen_detour.py WINDOW DETOUR_X DETOUR_Y DETOUR_WIDTH DETOUR_HEIGHT X Y WIDTH HEIGHT

Only for a window no window manager looks after. A window manager meets it in that order
when it reparents a window into a frame that it places later: the program's question where
the window is gets the frame's first corner as the answer, and the maximize, sent
meanwhile, is read in the same pass. Here the server is held while the program waits for
that answer, so the order is certain instead of a matter of timing.
"""
import ctypes
import sys
import time

STRUCTURE_NOTIFY_MASK = 1 << 17
CONFIGURE_NOTIFY = 22


class XConfigureEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("above", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xconfigure", XConfigureEvent), ("pad", ctypes.c_long * 24)]


def main():
    if len(sys.argv) != 10:
        sys.exit(__doc__)
    window = int(sys.argv[1], 0)
    detour = [int(value) for value in sys.argv[2:6]]
    home = [int(value) for value in sys.argv[6:10]]

    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    for name in ("XGrabServer", "XUngrabServer", "XCloseDisplay"):
        getattr(xlib, name).argtypes = [ctypes.c_void_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XMoveResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [
        ctypes.c_uint
    ] * 2
    xlib.XSendEvent.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_int,
        ctypes.c_long,
        ctypes.POINTER(XEvent),
    ]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("screen_detour.py: cannot open the display")

    xlib.XGrabServer(display)
    xlib.XMoveResizeWindow(display, window, *detour)
    xlib.XSync(display, 0)
    # The program reads the move at once and asks where the window is; the held server
    # keeps the answer back. A configure notification of the way back that reached it
    # before it read the move would replace the move unread.
    time.sleep(0.5)
    event = XEvent()
    configure = event.xconfigure
    configure.type = CONFIGURE_NOTIFY
    configure.send_event = 1
    configure.event = configure.window = window
    configure.x, configure.y, configure.width, configure.height = home
    xlib.XSendEvent(display, window, 0, STRUCTURE_NOTIFY_MASK, ctypes.byref(event))
    xlib.XUngrabServer(display)
    xlib.XSync(display, 0)
    # Later, or this move would replace the notification of the way back unread.
    time.sleep(0.5)
    # Where the window really is now, for the next look at the screen.
    xlib.XMoveResizeWindow(display, window, *home)
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)


if __name__ == "__main__":
    main()
