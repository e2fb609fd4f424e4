#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the game over AT-SPI in the language it must speak: the title's caption, pressed,
then the overview's caption, the bar's EXIT, its resource names and the words of its
stocks. The game is left on the overview.

Usage: language.py CODE TREE_FILE   (the trees read are written there)
"""

import re
import sys
from dataclasses import dataclass

from atspi_tree import Failure, controls, poll, press, screen_tree, wait_for


@dataclass
class Words:
    new_game: str
    overview: str
    exit: str
    # The words of a stock as a screen reader hears them: %1 the resource, %2 the figure.
    stock: str
    resources: list


WORDS = {
    "en": Words("NEW GAME", "OVERVIEW", "EXIT", "%1 stock %2",
                ["SEA WEED", "GLASS FISH", "CORAL", "SEASHELL"]),
    "de": Words("NEUES SPIEL", "LAGEPLAN", "ENDE", "%1, Vorrat %2",
                ["SEETANG", "GLASFISCH", "KORALLE", "MUSCHEL"]),
    "fr": Words("NOUVELLE PARTIE", "VUE D'ENSEMBLE", "FIN", "%1, stock %2",
                ["ALGUE", "POISSON DE VERRE", "CORAIL", "COQUILLAGE"]),
    "it": Words("NUOVA PARTITA", "PANORAMICA", "ESCI", "%1, scorta %2",
                ["ALGA", "PESCE VETRO", "CORALLO", "CONCHIGLIA"]),
}

trees = []


def write_trees():
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("\n".join(trees) + "\n")


def bar_read(words):
    """Whether the bar reads each resource's name, and its stock in the language's words."""
    read = [(name, role) for name, role, _ in controls()]
    for resource in words.resources:
        stock = re.escape(words.stock).replace("%1", re.escape(resource)).replace("%2", r"\d+")
        if (resource, "label") not in read or not any(
                role == "label" and re.fullmatch(stock, name) for name, role in read):
            return False
    return (words.exit, "push button") in read


def main():
    words = WORDS[sys.argv[1]]
    new_game = wait_for(words.new_game, "push button")
    trees.append(screen_tree("title"))
    press(new_game)
    wait_for(words.overview, "label")
    poll(f"the bar to read {words.resources} and {words.exit}", lambda: bar_read(words))
    trees.append(screen_tree("overview"))
    write_trees()


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        try:
            trees.append(screen_tree("at the failure"))
        except Exception:  # the game may be gone: the trees read before it tell enough
            pass
        write_trees()
        print(f"FAIL [language {sys.argv[1]}]: {failure}", file=sys.stderr)
        sys.exit(1)
