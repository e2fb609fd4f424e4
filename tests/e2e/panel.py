#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A desktop panel for the end-to-end scenarios: a dock window along the bottom edge of
the screen that reserves its strip, so the window manager leaves it out of the work area.
Usage: panel.py HEIGHT; runs until it is stopped."""

import sys

from Xlib import Xatom, Xutil, display


def main() -> None:
    height = int(sys.argv[1])
    screen_display = display.Display()
    screen = screen_display.screen()
    width, bottom = screen.width_in_pixels, screen.height_in_pixels
    panel = screen.root.create_window(
        0, bottom - height, width, height, 0, screen.root_depth,
        background_pixel=screen.black_pixel)
    atom = screen_display.intern_atom
    panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # On every desktop, as a desktop's panel is: the window manager leaves its strip out of
    # the work area of each, not only of the desktop on show when it came.
    panel.change_property(atom("_NET_WM_DESKTOP"), Xatom.CARDINAL, 32, [0xFFFFFFFF])
    # left, right, top, bottom; then the start and end of each strip along its edge.
    panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, height])
    panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                          [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
    panel.set_wm_name("panel")
    # A position of the user's own, or the window manager places the panel where it likes.
    panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=bottom - height,
                              width=width, height=height)
    panel.map()
    screen_display.sync()
    while True:
        screen_display.next_event()


if __name__ == "__main__":
    main()
