#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The glossary check on small texts of its own: it must name the text that calls a thing
otherwise, and leave alone the texts that name it rightly in any of its forms."""
import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_glossary  # noqa: E402
from check_glossary import Term, Text  # noqa: E402

ENGLISH = [
    Term("RESEARCH CENTER", "RESEARCH CENTER", ["RESEARCH CENTER", "research center"]),
    Term("RESEARCH", "research", ["research"]),
    Term("CORAL", "CORAL", ["CORAL", "coral"]),
    Term("NEW GAME", "NEW GAME", ["NEW GAME"]),
    Term("BEST TIME", "best time", ["best time", "best"]),
    Term("CLOWN FISH", "CLOWN FISH", ["CLOWN FISH", "clown fish"]),
]
GERMAN = [
    Term("RESEARCH CENTER", "FORSCHUNGSLABOR", ["FORSCHUNGSLABOR"]),
    Term("RESEARCH", "Forschung", ["Forschung", "Forschungs*"]),
    Term("CORAL", "KORALLE", ["KORALLE", "Korallen*", "*koralle"]),
    Term("NEW GAME", "NEUES SPIEL", ["NEUES SPIEL"]),
    Term("BEST TIME", "Bestzeit", ["Bestzeit", "Bestzeiten"]),
    Term("CLOWN FISH", "CLOWNFISCH", ["CLOWNFISCH", "Clownfisch*"], wrong=["Anemonenfisch"]),
    Term("*", "", [], wrong=["du"], note="The game says Sie."),
]


def problems(english, said):
    return check_glossary.problems_of([Text("torvella_de.ts", "Buildings", english, said)],
                                      GERMAN, ENGLISH)


class GlossaryCheckTest(unittest.TestCase):
    def test_a_translation_without_the_word_is_named_with_its_file_context_source_and_word(self):
        found = problems("USED TO ENABLE RESEARCH", "ERMÖGLICHT WISSENSCHAFT")
        self.assertEqual(len(found), 1)
        for part in ("torvella_de.ts", "Buildings", "USED TO ENABLE RESEARCH", "RESEARCH",
                     "ERMÖGLICHT WISSENSCHAFT", '"Forschung"'):
            self.assertIn(part, found[0])

    def test_the_word_in_any_of_its_forms_case_or_compounds_passes(self):
        cases = [
            ("USED TO ENABLE RESEARCH", "ERMÖGLICHT FORSCHUNG"),
            ("USED TO ENABLE RESEARCH", "Forschungsarbeit"),
            ("CORAL WALL", "KORALLENMAUER"),
            ("a broad white table coral", "eine breite weiße Tischkoralle"),
            ("clown-fish order progress", "Fortschritt der Clownfisch-Bestellung"),
            ("New best", "Neue Bestzeit"),
        ]
        for english, said in cases:
            with self.subTest(said=said):
                self.assertEqual(problems(english, said), [])

    def test_a_word_must_stand_whole_where_no_star_lets_it_run_on(self):
        self.assertEqual(len(problems("NEW GAME", "NEUES SPIELFELD")), 1)

    def test_a_longer_term_is_not_read_as_the_shorter_one_inside_it(self):
        self.assertEqual(problems("RESEARCH CENTER", "FORSCHUNGSLABOR"), [])
        self.assertEqual(len(problems("RESEARCH CENTER", "LABOR")), 1)

    def test_a_name_in_capitals_is_not_named_by_the_same_words_in_a_sentence(self):
        self.assertEqual(problems("a new game can be played", "ein weiteres Spiel"), [])
        self.assertEqual(len(problems("NEW GAME", "NOCHMAL")), 1)

    def test_a_field_of_a_file_in_double_quotes_names_no_term(self):
        self.assertEqual(problems('"best" is not a list', '"best" ist keine Liste'), [])

    def test_a_wrong_word_fails_even_beside_the_right_one_and_says_what_the_game_says(self):
        found = problems("CLOWN FISH", "CLOWNFISCH oder Anemonenfisch")
        self.assertEqual(len(found), 1)
        self.assertIn('"Anemonenfisch"', found[0])
        self.assertIn('"CLOWNFISCH"', found[0])

    def test_a_wrong_word_of_the_whole_language_fails_in_any_text_with_its_note(self):
        found = problems("Spend them", "Gib sie aus, wenn du willst")
        self.assertEqual(len(found), 1)
        self.assertIn("The game says Sie.", found[0])
        self.assertEqual(problems("Spend them", "Geben Sie sie aus"), [])


class GlossaryFilesTest(unittest.TestCase):
    """The files as the check reads them: each translated text against its English."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(textwrap.dedent(text).lstrip())
        return path

    def run_check(self, languages):
        self.write("glossary_en.tsv", """\
            # The English.
            term\tword\tforms\twrong\tnote
            OVERVIEW\tOVERVIEW\toverview\t\t
            CLOWN FISH\tCLOWN FISH\tclown fish\tclownfish\t
            """)
        self.write("glossary_it.tsv", """\
            # The Italian.
            term\tword\tforms\twrong\tnote
            OVERVIEW\tPANORAMICA\t\t\t
            CLOWN FISH\tPESCE CLOWN\tpesci clown\tpesce pagliaccio\t
            """)
        desktop = self.write("game.desktop", """\
            [Desktop Entry]
            Comment=Order a clown fish from the overview
            Comment[it]=Ordina un pesce pagliaccio dalla panoramica
            """)
        metainfo = self.write("game.metainfo.xml", """\
            <component>
              <summary>A clown fish</summary>
              <summary xml:lang="it">Un pesce clown</summary>
              <description>
                <p>The overview.</p>
                <p xml:lang="it">La vista d'insieme.</p>
                <p>A clownfish.</p>
              </description>
            </component>
            """)
        ts = self.write("torvella_it.ts", """\
            <TS version="2.1" language="it">
            <context><name>Overview</name>
            <message><source>&amp;OVERVIEW</source><translation>&amp;PANORAMICA</translation></message>
            </context>
            </TS>
            """)
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = check_glossary.main([self.folder.name, desktop, metainfo, *languages,
                                          "--", ts])
        return status, errors.getvalue().splitlines()

    def test_each_translated_text_is_held_to_the_english_before_it(self):
        status, lines = self.run_check(["it"])
        self.assertEqual(status, 1)
        # The desktop entry's comment lacks the word and says the wrong one; the summary and
        # the menu text, its accelerator aside, are right.
        self.assertEqual(len(lines), 3, lines)
        self.assertIn('game.desktop: Comment: "Order a clown fish from the overview" names '
                      'CLOWN FISH', lines[0])
        self.assertIn('says "pesce pagliaccio"', lines[1])
        self.assertIn('game.metainfo.xml: p: "The overview." names OVERVIEW', lines[2])
        self.assertIn('has not "PANORAMICA"', lines[2])

    def test_the_english_texts_are_held_to_the_wrong_words_alone(self):
        status, lines = self.run_check(["en"])
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn('"A clownfish." says "clownfish"', lines[0])


if __name__ == "__main__":
    unittest.main()
