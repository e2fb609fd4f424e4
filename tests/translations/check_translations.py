#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the sources has a finished translation in every language, and no language
keeps one for a text the sources no longer have: a new or changed text without its
translation fails here at once. Each .ts file is brought up to date from the sources in a
copy, as "cmake --build BUILD --target update_translations" would, and then read: no entry
unfinished, vanished or obsolete; each translation keeps its placeholders and its menu
accelerator; and lrelease compiles every text.

Usage: check_translations.py LUPDATE LRELEASE SOURCE_LIST [LUPDATE_OPTION...] -- TS_FILE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def placeholders(text):
    return sorted(re.findall(r"%\d", text))


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(ts_path):
    problems = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{name}: \"{source}\""
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                problems.append(f"{where} is {kind}")
                continue
            text = translation.text or ""
            if placeholders(text) != placeholders(source):
                problems.append(f"{where}: \"{text}\" has not the placeholders of the source")
            if accelerators(text) != accelerators(source):
                problems.append(f"{where}: \"{text}\" has not the one accelerator of the source")
    return problems


def main(arguments):
    lupdate, lrelease, source_list = arguments[:3]
    split = arguments.index("--")
    options, ts_files = arguments[3:split], arguments[split + 1:]
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for ts_file in ts_files:
            copy = os.path.join(work, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            update = subprocess.run([lupdate, "-silent", *options, "@" + source_list, "-ts", copy],
                                    capture_output=True, text=True)
            if update.returncode != 0:
                failures.append(f"{ts_file}: lupdate failed: {update.stderr.strip()}")
                continue
            failures += [f"{os.path.basename(ts_file)}: {p}" for p in problems_of(copy)]
            release = subprocess.run([lrelease, copy, "-qm", copy + ".qm"],
                                     capture_output=True, text=True)
            report = release.stdout + release.stderr
            if release.returncode != 0 or "Ignored" in report or " 0 unfinished" not in report:
                failures.append(f"{os.path.basename(ts_file)}: lrelease says: {report.strip()}")
    for failure in failures:
        print("FAIL [translations]: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
