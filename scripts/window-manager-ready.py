#!/usr/bin/python3
"""Waits until the X window manager answers requests from its event loop, not only until it
has announced itself; exits 1 when it has not after SECONDS.

    window-manager-ready.py [SECONDS]

openbox names itself on the root window early in its start-up. A window mapped between
then and its event loop can have its map request read into openbox's queue during start-up,
where the loop does not look until the next event comes in: the window stays unmapped,
unmanaged, for as long as nothing else happens on the display. So this asks openbox for a
window's frame extents, which only its loop answers, and changes a property on the root
window (which openbox watches) while it waits, so that a request stuck in that queue is
read. Once answered, the loop runs, and requests are read as they come.
"""
import ctypes
import sys
import time

PROP_MODE_REPLACE = 0
XA_CARDINAL = 6
CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
SUBSTRUCTURE_REDIRECT_MASK = 1 << 20


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def load_xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
    xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [
        ctypes.c_uint
    ] * 3 + [ctypes.c_ulong] * 2
    xlib.XSendEvent.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_int,
        ctypes.c_long,
        ctypes.POINTER(XEvent),
    ]
    xlib.XChangeProperty.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_ulong,
        ctypes.c_ulong,
        ctypes.c_int,
        ctypes.c_int,
        ctypes.c_char_p,
        ctypes.c_int,
    ]
    xlib.XGetWindowProperty.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_ulong,
        ctypes.c_long,
        ctypes.c_long,
        ctypes.c_int,
        ctypes.c_ulong,
        ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int),
        ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_void_p),
    ]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


def has_property(xlib, display, window, atom):
    actual_type = ctypes.c_ulong()
    actual_format = ctypes.c_int()
    items = ctypes.c_ulong()
    after = ctypes.c_ulong()
    value = ctypes.c_void_p()
    xlib.XGetWindowProperty(
        display, window, atom, 0, 4, 0, 0, ctypes.byref(actual_type),
        ctypes.byref(actual_format), ctypes.byref(items), ctypes.byref(after),
        ctypes.byref(value))
    if value.value:
        xlib.XFree(value)
    return actual_type.value != 0


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    xlib = load_xlib()
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("window-manager-ready.py: cannot open the display")
    root = xlib.XDefaultRootWindow(display)
    probe = xlib.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
    request = xlib.XInternAtom(display, b"_NET_REQUEST_FRAME_EXTENTS", 0)
    extents = xlib.XInternAtom(display, b"_NET_FRAME_EXTENTS", 0)
    nudge = xlib.XInternAtom(display, b"_TURTLE_WINDOW_MANAGER_NUDGE", 0)

    event = XEvent()
    message = event.xclient
    message.type = CLIENT_MESSAGE
    message.window = probe
    message.message_type = request
    message.format = 32
    xlib.XSendEvent(display, root, 0, SUBSTRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_REDIRECT_MASK,
                    ctypes.byref(event))
    xlib.XSync(display, 0)

    deadline = time.monotonic() + seconds
    answered = False
    while time.monotonic() < deadline:
        if has_property(xlib, display, probe, extents):
            answered = True
            break
        xlib.XChangeProperty(display, root, nudge, XA_CARDINAL, 32, PROP_MODE_REPLACE,
                             ctypes.cast(ctypes.pointer(ctypes.c_long(0)), ctypes.c_char_p), 1)
        xlib.XSync(display, 0)
        time.sleep(0.05)

    xlib.XDestroyWindow(display, probe)
    xlib.XCloseDisplay(display)
    sys.exit(0 if answered else 1)


if __name__ == "__main__":
    main()
