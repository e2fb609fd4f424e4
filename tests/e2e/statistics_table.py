#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The statistics read as a screen reader reads them, over AT-SPI, one step a call:

  statistics_table.py press NAME        presses the push button of that name
  statistics_table.py ticks N           waits until N incomes have come since NEW GAME
  statistics_table.py table FILE        reads the statistics window's table into FILE, a
                                        line a row, the headers first, cells joined by "|"
"""

import sys

import pyatspi

from atspi_tree import GAME_TIME_TIMEOUT, Failure, application, controls, descendants, poll, press, wait_for


def stock_read(resource):
    prefix = f"{resource} stock "
    for name, _, _ in controls():
        if name.startswith(prefix):
            return int(name[len(prefix):])
    return None


def ticks_come(count):
    def find():
        stock = stock_read("SEA WEED")
        # 100 at NEW GAME, 50 more at each income; nothing is bought here.
        return stock is not None and stock >= 100 + 50 * count
    return find


def statistics_window():
    """The statistics: a window of the game's own, which assistive technology reads as a
    dialog, never modal."""
    app = application()
    if app is None:
        return None
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if (window is not None and window.getRole() == pyatspi.ROLE_DIALOG and window.name == "Statistics"
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def statistics_table():
    window = statistics_window()
    if window is None:
        return None
    for node in descendants(window):
        if node.getRole() == pyatspi.ROLE_TABLE and node.name == "Figures over the game's time":
            return node
    return None


def read_table(table):
    cells = table.queryTable()
    headers = [cells.getColumnDescription(column) or cells.getColumnHeader(column).name
               for column in range(cells.nColumns)]
    lines = ["|".join(["row"] + headers)]
    for row in range(cells.nRows):
        row_header = cells.getRowDescription(row)
        values = [cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
        lines.append("|".join([row_header] + values))
    return lines


def main():
    step = sys.argv[1]
    if step == "press":
        press(wait_for(sys.argv[2], "push button"))
    elif step == "ticks":
        poll(f"{sys.argv[2]} incomes", ticks_come(int(sys.argv[2])), GAME_TIME_TIMEOUT)
    elif step == "table":
        table = poll("the statistics window's table", statistics_table)
        lines = poll("the table's rows", lambda: read_table(table) if table.queryTable().nRows else None)
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write("\n".join(lines) + "\n")
    else:
        raise Failure(f"no step {step}")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL [statistics]: {failure}", file=sys.stderr)
        sys.exit(1)
