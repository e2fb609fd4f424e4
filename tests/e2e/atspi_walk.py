#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game as a screen reader user does, over AT-SPI: reads each screen's tree and
the menu bar's menus and items, finds the named controls, orders a clown fish and, once
the stocks cover it, builds BARRACK, all through the accessible actions, then presses EXIT.

Usage: atspi_walk.py TREE_FILE   (the trees read on each screen are written there)
"""

import sys

import pyatspi

from atspi_tree import (GAME_TIME_TIMEOUT, Failure, action_count, controls, descendants, named, poll, press,
                        screen_tree, showing_windows, wait_for)

trees = []


def fail(message):
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("\n".join(trees) + "\n")
    print(f"FAIL [atspi_walk]: {message}", file=sys.stderr)
    sys.exit(1)


def record(screen):
    trees.append(screen_tree(screen))


RESOURCES = ["SEA WEED", "GLASS FISH", "CORAL", "SEASHELL"]


def stock_label(resource):
    prefix = f"{resource} stock "
    for name, _, node in controls():
        if name.startswith(prefix):
            return node
    raise LookupError(f"no {resource} stock is read out")


def stock_read(resource):
    """The figure in the name of a resource's stock, as a screen reader hears it."""
    return int(stock_label(resource).name[len(f"{resource} stock "):])


def starting_stocks_read():
    stocks = [stock_read(resource) for resource in RESOURCES]
    ticks = (stocks[0] - 100) // 50
    return ticks >= 0 and stocks == [100 + 50 * ticks, 200 + 50 * ticks, 100 + 50 * ticks,
                                     50 + 25 * ticks]


def missing_names(names):
    present = {name for name, _, _ in controls()}
    return [name for name in names if name not in present]


def require(names, screen):
    """Waits for the screen to read out every name: its controls come to the tree one by
    one, and a figure may be told a moment after the screen shows."""
    try:
        poll(f"the {screen} to read out {names}", lambda: not missing_names(names))
    except Failure:
        fail(f"the {screen} lacks {missing_names(names)}")


MENUS = {
    "Game": ["Pause", "Speed", "Quit"],
    "Settings": ["Pause when the window is inactive", "Notify when work is done",
                 "Full screen", "Show menu bar"],
    "Help": ["Keys", "About TORVELLA II"],
}


def menu_bar():
    """The game window's menus and the names of what each holds, shown or not, or None."""
    for window in showing_windows():
        for node in descendants(window):
            if node.getRole() != pyatspi.ROLE_MENU_BAR:
                continue
            menus = {}
            for index in range(node.childCount):
                menu = node.getChildAtIndex(index)
                menus[menu.name] = [item.name for item in descendants(menu) if item.name]
            return menus
    return None


def check_menu_bar():
    menus = poll("the game window's menu bar", menu_bar)
    trees.append("== menu bar\n" + "\n".join(f"{menu}: {items}" for menu, items in menus.items()))
    if list(menus) != list(MENUS):
        fail(f"the menu bar reads {list(menus)}, expected {list(MENUS)}")
    for menu, expected in MENUS.items():
        missing = [name for name in expected if name not in menus[menu]]
        if missing:
            fail(f"the {menu} menu lacks {missing}; it reads {menus[menu]}")


def main():
    new_game = wait_for("NEW GAME", "push button")
    require(["TORVELLA II"], "title")
    record("title")
    press(new_game)

    wait_for("EXIT", "push button")
    require(["OVERVIEW", "CONSTRUCTION CENTER", "RESSOURCE CENTER"], "overview")
    record("overview")
    check_menu_bar()
    # The faster clock may have brought a tick or two already: the stocks read as the start
    # (100, 200, 100, 50) plus the same number of incomes (50, 50, 50, 25).
    poll("the starting stocks read out", starting_stocks_read)
    stock = stock_label("SEA WEED")
    if stock.getRoleName() != "label" or action_count(stock) != 0:
        fail("a stock figure, which ends the game when clicked, offers an action")
    press(wait_for("RESSOURCE CENTER", "push button"))

    coral = wait_for("CORAL", "push button")
    require(["INCOME", "SEA WEED income 50", "no resource chosen", "CLOWN FISH"],
            "resource center")
    record("resource center")
    press(coral)
    wait_for("CORAL picture", "image")
    press(wait_for("CLOWN FISH", "push button"))

    # The faster clock ends the order in under a second: its end, told as the new income,
    # may come before its progress is read, even before a loaded machine finds its bar.
    def order_grown_or_ended():
        progress = named("clown-fish order progress", "progress bar")()
        return ((progress is not None and progress.queryValue().currentValue > 1)
                or named("CORAL income 75")())
    poll("the order's progress to grow, or the order to end", order_grown_or_ended,
         GAME_TIME_TIMEOUT)
    record("resource center, ordering")
    # The order pays 50 SEA WEED and 100 GLASS FISH. Both incomes are 50, so whatever
    # ticks the faster clock has brought, the stocks then read 50 apart, not 100.
    poll("the order's price to leave the stocks read out",
         lambda: stock_read("GLASS FISH") - stock_read("SEA WEED") == 50)
    press(wait_for("BACK TO OVERVIEW", "push button"))

    press(wait_for("CONSTRUCTION CENTER", "push button"))
    listing = wait_for("", "list")
    buildings = ["BARRACK", "RESEARCH CENTER", "OUTPOST", "WONDER"]

    def list_lines():
        return [listing.getChildAtIndex(index) for index in range(listing.childCount)]
    try:
        poll(f"the list to read {buildings}",
             lambda: [line.name for line in list_lines()] == buildings)
    except Failure:
        fail(f"the list reads {[line.name for line in list_lines()]}")
    lines = list_lines()
    press(lines[0])
    wait_for("BARRACK picture", "image")
    record("construction center")
    poll("the BARRACK line to read selected",
         lambda: lines[0].getState().contains(pyatspi.STATE_SELECTED))

    # The price is shown anew at each selection; its words say what the stocks cover.
    def barrack_covered():
        press(lines[1])
        press(lines[0])
        prices = [name for name, _, _ in controls() if " price " in name]
        return len(prices) == 4 and all("covered by" in price for price in prices)
    poll("BARRACK to become affordable", barrack_covered, GAME_TIME_TIMEOUT)
    record("construction center, affordable")
    press(wait_for("BUILD", "push button"))
    building = wait_for("construction progress", "progress bar")
    poll("BUILD to read unavailable",
         lambda: not named("BUILD", "push button")().getState().contains(pyatspi.STATE_ENABLED))
    poll("the construction's progress to grow", lambda: building.queryValue().currentValue > 1,
         GAME_TIME_TIMEOUT)
    record("construction center, building")

    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("\n".join(trees) + "\n")
    press(wait_for("EXIT", "push button"))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        fail(str(failure))
