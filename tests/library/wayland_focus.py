#!/usr/bin/python3
"""Waits until a Wayland client's keyboard focus is on its window of a given title.

    wayland_focus.py LOG TITLE [SECONDS]

LOG is the client's standard error with WAYLAND_DEBUG=client: the protocol as the client
sent and received it. The window is the toplevel whose latest set_title was TITLE; it has
the focus once the compositor's wl_keyboard.enter for its surface has reached the client,
so that keys typed from then on are the window's. Exit status 0 when it has, 1 at the
deadline (default 30 seconds).
"""
import re
import sys
import time

SURFACE_ROLE = re.compile(r"-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)")
TOPLEVEL = re.compile(r"-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)")
TITLE = re.compile(r'-> xdg_toplevel@(\d+)\.set_title\("(.*)"\)')
ENTER = re.compile(r"wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),")


def focused(lines, title):
    # Object ids are reused once destroyed: each mapping holds from where it was made.
    surface_of_role, role_of_toplevel = {}, {}
    titled_surface = None
    for line in lines:
        if match := SURFACE_ROLE.search(line):
            surface_of_role[match[1]] = match[2]
        elif match := TOPLEVEL.search(line):
            role_of_toplevel[match[2]] = match[1]
        elif match := TITLE.search(line):
            if match[2] == title:
                titled_surface = surface_of_role.get(role_of_toplevel.get(match[1]))
        elif (match := ENTER.search(line)) and titled_surface is not None:
            if match[1] == titled_surface:
                return True
    return False


def main():
    log, title = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + float(sys.argv[3] if len(sys.argv) > 3 else 30)
    while time.monotonic() < deadline:
        with open(log, errors="replace") as client:
            if focused(client, title):
                return 0
        time.sleep(0.05)
    print(f"the keyboard never came to the window titled {title!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
