#!/usr/bin/python3
"""Takes the window manager's place on an X display and never answers: every window a
client asks to show stays unmapped, so no Expose ever comes. Prints "ready" once it holds
the place, and holds it until its standard input closes.

    unanswered_map.py
"""
import ctypes
import select
import sys

SUBSTRUCTURE_REDIRECT_MASK = 1 << 20

xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
# Only one client may redirect the root's children: a second one is refused with an error
# that ends this one, so holding the place proves no other window manager runs.
xlib.XSelectInput(display, xlib.XDefaultRootWindow(display), SUBSTRUCTURE_REDIRECT_MASK)
xlib.XSync(display, 0)
print("ready", flush=True)

event = ctypes.create_string_buffer(192)
connection = xlib.XConnectionNumber(display)
while True:
    readable, _, _ = select.select([connection, sys.stdin], [], [])
    if sys.stdin in readable and not sys.stdin.readline():
        break
    # Map requests are read and dropped: the windows stay as they are.
    while xlib.XPending(display):
        xlib.XNextEvent(display, event)
