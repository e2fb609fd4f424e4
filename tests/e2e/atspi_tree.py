# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's accessibility tree as a screen reader reads it over AT-SPI, shared by the
scenarios' readers: the game's showing controls by name and role, waits with a timeout,
and the Press action. A step that does not come to pass raises Failure."""

import time

import pyatspi

STEP_TIMEOUT = 30
# A wait for what the game's clock brings takes what the game's time needs on top of what
# the machine needs, whatever pace the clock reaches on a loaded machine.
GAME_TIME_TIMEOUT = 90
POLL_SECONDS = 0.1
# The windows bear the game's display name, whatever the program's own name.
WINDOW_NAME = "TORVELLA II"


class Failure(Exception):
    """A step of the reading that did not come to pass."""


def poll(what, find, timeout=STEP_TIMEOUT):
    """Calls find until it returns something; fails after the timeout, in seconds."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = find()
        except Exception:  # the tree changes under the reader: try again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout}s waiting for {what}")
        time.sleep(POLL_SECONDS)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None:
            continue
        windows = (app.getChildAtIndex(child) for child in range(app.childCount))
        if any(window is not None and window.name == WINDOW_NAME for window in windows):
            return app
    return None


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing_windows():
    app = application()
    if app is None:
        return []
    return [window for window in descendants(app)
            if window.getRole() == pyatspi.ROLE_FRAME
            and window.getState().contains(pyatspi.STATE_SHOWING)]


def controls():
    """Every visible control of the showing windows, as (name, role, node)."""
    found = []
    for window in showing_windows():
        for node in descendants(window):
            if node.getState().contains(pyatspi.STATE_SHOWING):
                found.append((node.name, node.getRoleName(), node))
    return found


def named(name, role=None):
    def find():
        for found_name, found_role, node in controls():
            if found_name == name and (role is None or found_role == role):
                return node
        return None
    return find


def wait_for(name, role=None):
    return poll(f'"{name}"' + (f" ({role})" if role else ""), named(name, role))


def screen_tree(screen):
    """The showing controls, one a line under the screen's name, as a record of the run."""
    lines = [f"== {screen}"]
    for name, role, node in controls():
        description = node.description
        lines.append(f"{role}: {name}" + (f" -- {description}" if description else ""))
    return "\n".join(lines)


def action_count(node):
    try:
        return node.queryAction().nActions
    except NotImplementedError:
        return 0


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            action.doAction(index)
            return
    raise Failure(f'"{node.name}" offers no Press action')
