#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text names the game's things with the one word of its language's glossary
(translations/glossary_CODE.tsv): wherever the English of a text names a term (SEA WEED,
OVERVIEW, income...), its translation holds the glossary's word for it or one of that word's
forms, and no text of the language holds a word the glossary knows to be wrong. The texts are
those of the .ts files, the desktop entry's and the metainfo's; in English, each text is its
own English, so only the wrong words are looked for.

Usage: check_glossary.py GLOSSARY_FOLDER DESKTOP_ENTRY METAINFO LANGUAGE... -- TS_FILE...
A .ts file is torvella_CODE.ts; the languages are codes, English's is "en".
"""
import csv
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field

ENGLISH = "en"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The desktop entry's keys that a player reads.
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The metainfo's elements that a player reads.
METAINFO_TAGS = ("name", "summary", "p", "li", "caption")


@dataclass
class Term:
    name: str
    word: str
    forms: list = field(default_factory=list)
    wrong: list = field(default_factory=list)
    note: str = ""


@dataclass
class Text:
    """One text of a language, with the English it says: where it is, for the report."""
    file: str
    context: str
    english: str
    said: str


def normalized(text):
    """The text without menu accelerators, with one apostrophe and one space for any run of
    white space."""
    text = re.sub(r"&(?!&)", "", text).replace("&&", "&").replace("\u2019", "'")
    return re.sub(r"\s+", " ", text)


def fold(text):
    """The text as a translation's words are compared: without case, ß as ss."""
    return normalized(text).casefold()


def boundaries(body, form):
    """A whole word or words, unless a * lets the form run on at that end (the German
    compounds)."""
    start = "" if form.startswith("*") else r"(?<!\w)"
    end = "" if form.endswith("*") else r"(?!\w)"
    return start + body + end


def pattern_of(form):
    return re.compile(boundaries(re.escape(fold(form.strip("*"))), form))


def english_pattern_of(form):
    """An English form in capitals is a name the screens show (EXIT, NEW GAME): it names the
    term only in capitals, where "a new game" in a sentence does not."""
    flags = 0 if form.isupper() else re.IGNORECASE
    return re.compile(boundaries(re.escape(normalized(form.strip("*"))), form), flags)


def split_forms(cell):
    return [form.strip() for form in (cell or "").split("|") if form.strip()]


def read_glossary(path):
    with open(path, encoding="utf-8") as glossary:
        lines = [line for line in glossary if not line.startswith("#")]
    terms = []
    for row in csv.DictReader(lines, delimiter="\t"):
        terms.append(Term(name=row["term"], word=row["word"],
                          forms=([row["word"]] if row["word"] else []) + split_forms(row["forms"]),
                          wrong=split_forms(row["wrong"]), note=row["note"] or ""))
    return terms


def named_terms(english, english_terms):
    """The terms an English text names, the longest first: where RESEARCH CENTER stands,
    research alone is not named as well. A word in double quotes is a field of a file, as
    the file writes it, in every language."""
    left = re.sub(r'"[^"]*"', lambda match: "\0" * len(match.group()), normalized(english))
    named = []
    by_length = sorted(english_terms, key=lambda term: -max(map(len, term.forms)))
    for term in by_length:
        found = False
        for form in sorted(term.forms, key=len, reverse=True):
            pattern = english_pattern_of(form)
            if pattern.search(left):
                found = True
                left = pattern.sub(lambda match: "\0" * len(match.group()), left)
        if found:
            named.append(term.name)
    return named


def holds_any(text, forms):
    folded = fold(text)
    return any(pattern_of(form).search(folded) for form in forms)


def problems_of(texts, language_terms, english_terms):
    terms = {term.name: term for term in language_terms}
    problems = []
    for text in texts:
        where = f"{text.file}: {text.context}: \"{text.english}\""
        for name in named_terms(text.english, english_terms):
            term = terms.get(name)
            if term is not None and term.forms and not holds_any(text.said, term.forms):
                problems.append(f"{where} names {name}, but \"{text.said}\" has not "
                                f"\"{term.word}\"")
        for term in language_terms:
            for wrong in term.wrong:
                if not holds_any(text.said, [wrong]):
                    continue
                instead = f"the game says \"{term.word}\" ({term.name})" if term.word else term.note
                problems.append(f"{where}: \"{text.said}\" says \"{wrong}\": {instead}")
    return problems


def ts_texts(path, language):
    texts = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            said = source if language == ENGLISH else (message.findtext("translation") or "")
            texts.append(Text(os.path.basename(path), name, source, said))
    return texts


def desktop_texts(path, language):
    english, texts = {}, []
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            match = re.match(r"^([A-Za-z]+)(?:\[([^\]]+)\])?=(.*)$", line.rstrip("\n"))
            if not match or match.group(1) not in DESKTOP_KEYS:
                continue
            key, code, value = match.groups()
            if code is None:
                english[key] = value
            if (code or ENGLISH) == language:
                texts.append(Text(os.path.basename(path), key, english.get(key, value), value))
    return texts


def metainfo_texts(path, language):
    """Each translated element with the English element of its kind just before it."""
    english, texts = {}, []
    for element in ElementTree.parse(path).getroot().iter():
        if element.tag not in METAINFO_TAGS:
            continue
        value = " ".join("".join(element.itertext()).split())
        code = element.get(XML_LANG)
        if code is None:
            english[element.tag] = value
        if (code or ENGLISH) == language:
            texts.append(Text(os.path.basename(path), element.tag,
                              english.get(element.tag, value), value))
    return texts


def main(arguments):
    split = arguments.index("--")
    (folder, desktop, metainfo), languages = arguments[:3], arguments[3:split]
    ts_files = {os.path.basename(path)[len("torvella_"):-len(".ts")]: path
                for path in arguments[split + 1:]}
    english_terms = read_glossary(os.path.join(folder, f"glossary_{ENGLISH}.tsv"))
    failures = []
    for language in languages:
        terms = read_glossary(os.path.join(folder, f"glossary_{language}.tsv"))
        unknown = {term.name for term in terms} - {term.name for term in english_terms} - {"*"}
        failures += [f"glossary_{language}.tsv: the term {name} is not in glossary_en.tsv"
                     for name in sorted(unknown)]
        texts = desktop_texts(desktop, language) + metainfo_texts(metainfo, language)
        # Every .ts file holds the same English.
        ts_file = next(iter(ts_files.values())) if language == ENGLISH else ts_files[language]
        texts += ts_texts(ts_file, language)
        failures += [f"[{language}] {problem}"
                     for problem in problems_of(texts, terms, english_terms)]
    for failure in failures:
        print("FAIL [glossary]: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
