#!/usr/bin/python3
"""What a screen reader finds in the running program, read through AT-SPI.

    atspi_tree.py PID

Finds the program on the accessibility bus by its process id and works it the way a screen
reader user does, through the buttons' own "Press" actions: starten, Zeichne twice,
turtleende, and Close last; whether the program then ends is for the caller to check. After
each press it waits until the tree shows what it should. What a step never shows is printed
with the whole tree as it was then, and the later steps still run, so that one run shows all
that is wrong; the exit status is then 1.
"""
import dataclasses
import re
import sys
import time

import pyatspi
from gi.repository import GLib

# Registering with the accessibility bus, and any change after it, takes a while to show,
# longer on a busy machine.
WAIT_SECONDS = 15
SHORT_WAIT_SECONDS = 3
WINDOW = frozenset({"frame", "window"})
BUTTON = frozenset({"push button"})


@dataclasses.dataclass(frozen=True)
class Want:
    what: str  # how a failure names it
    roles: frozenset | None  # None: any
    name: str | None = None  # None: any name but an empty one
    # The rest by name only: a value in the wrong field would go unchecked.
    _: dataclasses.KW_ONLY
    holds: str | None = None  # the name of a child it has
    description: str | None = None  # None: any
    key: str | None = None  # key binding of its Press action, as "alt+c"
    parts: tuple = ()  # Wants among its descendants


@dataclasses.dataclass(frozen=True)
class Hidden:
    """A top-level window that is not shown: gone from the tree, or neither showing nor visible."""

    name: str


MAIN = Want("main window", WINDOW, "Form1", parts=(
    Want("button starten", BUTTON, "starten"),
    Want("button Close", BUTTON, "Close", key="alt+c"),
))


def turtle_window(description):
    return Want("turtle window", WINDOW, "turtlegraphik", parts=(
        Want("button turtleende", BUTTON, "turtleende"),
        Want("button Zeichne", BUTTON, "Zeichne"),
        # Qt calls a QFrame a frame and a plain container a filler; what matters is that
        # the group has a name to be announced by.
        Want("panel", None, holds="turtleende"),
        Want("drawing area", frozenset({"canvas"}), "Drawing", description=description),
    ))


# What is pressed (window, button), and then what the tree must show. A square is four lines
# that end back at home, the turtle turned by a full circle.
STEPS = (
    ("at start", None, (MAIN,)),
    ("after starten", ("Form1", "starten"), (turtle_window(
        "No lines drawn. The turtle is at (232, 150), facing 0 degrees, pen down."),)),
    ("after Zeichne", ("turtlegraphik", "Zeichne"), (turtle_window(
        "4 lines drawn. The turtle is at (232, 150), facing 360 degrees, pen down."),)),
    ("after Zeichne again", ("turtlegraphik", "Zeichne"), (turtle_window(
        "8 lines drawn. The turtle is at (232, 150), facing 720 degrees, pen down."),)),
    ("after turtleende", ("turtlegraphik", "turtleende"), (MAIN, Hidden("turtlegraphik"))),
    ("after Close", ("Form1", "Close"), ()),
)


def children(node):
    return [child for child in (node.getChildAtIndex(i) for i in range(node.childCount)) if child]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return {}
    return {action.getName(i).lower(): (i, action.getKeyBinding(i)) for i in range(action.nActions)}


def key_tokens(binding):
    # Qt writes "Alt+C", GTK "<Alt>c"; both are the same keys.
    return sorted(re.findall(r"[a-z0-9]+", binding.lower()))


def match(want, among):
    """The accessible of `among` that `want` names, and what is wrong with it."""
    if want.name is not None:
        found = [node for node in among if node.name == want.name]
        if not found:
            return None, [f"no {want.what}: nothing named {want.name!r}"]
    else:
        found = [node for node in among
                 if any(child.name == want.holds for child in children(node))]
        if not found:
            return None, [f"no {want.what}: nothing holds {want.holds!r}"]
        found.sort(key=lambda node: not node.name.strip())
    node = found[0]
    wrong = []
    if want.roles is not None and node.getRoleName() not in want.roles:
        roles = " or ".join(sorted(want.roles))
        wrong.append(f"{want.what} has the role {node.getRoleName()!r}, not {roles}")
    if not node.name.strip():
        wrong.append(f"{want.what} has no name")
    if want.description is not None and node.description != want.description:
        wrong.append(f"{want.what}'s description is {node.description!r},"
                     f" not {want.description!r}")
    if want.key is not None:
        binding = actions(node).get("press", (None, ""))[1]
        if key_tokens(binding) != key_tokens(want.key):
            wrong.append(f"{want.what}'s press key binding is {binding!r}, not {want.key}")
    return node, wrong


def problems(app, want):
    if isinstance(want, Hidden):
        return [f"window {want.name!r} is still shown: {sorted(states(node))}"
                for node in children(app)
                if node.name == want.name and states(node) & {"showing", "visible"}]
    window, wrong = match(want, children(app))
    if window is None:
        return wrong
    if "showing" not in states(window):
        wrong.append(f"{want.what} is not showing: {sorted(states(window))}")
    inside = list(descendants(window))
    for part in want.parts:
        wrong += match(part, inside)[1]
    return wrong


def press(app, window_name, button_name):
    """Presses a button through its accessible action; says what went wrong, if anything."""
    found = {}

    def find_button():
        window = next((node for node in children(app) if node.name == window_name), None)
        inside = descendants(window) if window else ()
        found["button"] = next((node for node in inside if node.name == button_name), None)
        if found["button"] is None:
            return [f"no button {button_name} in {window_name}"]
        found["action"] = actions(found["button"]).get("press")
        return [] if found["action"] else [f"button {button_name} has no press action"]

    wrong = eventually(find_button, app, WAIT_SECONDS)
    if wrong:
        return wrong
    try:
        if found["button"].queryAction().doAction(found["action"][0]):
            return []
        return [f"button {button_name} refused its press action"]
    except GLib.Error as problem:
        # Close ends the program, which may go before it answers; the caller checks the end.
        return [] if button_name == "Close" else [f"pressing {button_name}: {problem}"]


def eventually(probe, app, seconds):
    """Runs `probe` until it finds nothing wrong, or the time is up; returns what it found."""
    deadline = time.monotonic() + seconds
    while True:
        # Read afresh every time: nothing here runs the main loop that would keep a cache in
        # step with the program.
        app.clear_cache()
        try:
            wrong = probe()
        except GLib.Error as problem:  # a node may go away while it is read
            wrong = [f"the tree could not be read: {problem}"]
        if not wrong or time.monotonic() > deadline:
            return wrong
        time.sleep(0.1)


def describe(node, depth=0):
    """A line for each accessible, its children indented under it."""
    pad = "  " * depth
    try:
        line = f"{pad}[{node.getRoleName()}] {node.name!r}"
        if node.description:
            line += f" description={node.description!r}"
        line += f" states={','.join(sorted(states(node)))}"
        keys = [f"{name}={binding!r}" for name, (_, binding) in actions(node).items() if binding]
        if keys:
            line += f" keys={','.join(keys)}"
        lines = [line]
        for child in children(node):
            lines.extend(describe(child, depth + 1))
        return lines
    except GLib.Error as problem:  # gone while being read
        return [f"{pad}(unreadable: {problem})"]


def find_app(pid):
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        apps = children(pyatspi.Registry.getDesktop(0))
        for app in apps:
            if app.get_process_id() == pid:
                return app
        if time.monotonic() > deadline:
            names = [f"{app.name} (pid {app.get_process_id()})" for app in apps]
            print(f"FAIL: no application with pid {pid} on the accessibility bus, only {names}",
                  file=sys.stderr)
            return None
        time.sleep(0.1)


def main():
    pid = int(sys.argv[1])
    app = find_app(pid)
    if app is None:
        return 1
    print(f"found {app.name!r} (pid {pid}) on the accessibility bus")
    failed = False
    for when, button, wants in STEPS:
        wrong = press(app, *button) if button else []
        if wrong:
            # Nothing after it can be reached.
            print(f"FAIL {when}:", *wrong, sep="\n  ", file=sys.stderr)
            print("The accessible tree:", *describe(app), sep="\n", file=sys.stderr)
            return 1
        # Once something is wrong, what follows is only looked at, not waited for long.
        wrong = eventually(lambda: [problem for want in wants for problem in problems(app, want)],
                           app, SHORT_WAIT_SECONDS if failed else WAIT_SECONDS)
        if not wrong:
            print(f"ok {when}")
            continue
        failed = True
        print(f"FAIL {when}:", *wrong, sep="\n  ", file=sys.stderr)
        print("The accessible tree:", *describe(app), sep="\n", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
