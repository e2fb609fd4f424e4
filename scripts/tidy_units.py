#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy over every C++ unit of the repository that a built tree compiles, and
remembers each clean verdict, so that a later run lints only the units whose verdict can
have changed.

Usage: tidy_units.py BUILD_DIR

A verdict depends on the unit's preprocessed text (its own lines and every header it
reads), its compile command, .clang-tidy and clang-tidy itself; a digest of the four names
it in BUILD_DIR/tidy-verdicts/. Only clean verdicts are kept: a unit with findings is
linted again on every run until it is clean.

The compiler's own preprocessor writes the text (the command is at hand and clang-tidy
cannot preprocess); what clang would read differently is clang's built-in headers, which
come with clang-tidy's version, also in the digest.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# clang-tidy 22 no longer walks the system headers' declarations for every check, which
# made version 14 spend most of its time in Qt's headers; any 22 or later will do.
TIDY_NAMES = ("clang-tidy-22", "clang-tidy")
# A unity build's compile commands name the merged units; these lines name their sources.
UNITY_INCLUDE = re.compile(r'^#include "(?P<source>[^"]+)"$')


def find_tidy():
    wanted = os.environ.get("CLANG_TIDY")
    for name in (wanted,) if wanted else TIDY_NAMES:
        path = shutil.which(name)
        if path:
            return path
    sys.exit("tidy_units.py: clang-tidy-22 is not installed (scripts/install-deps.sh test)")


def without_precompiled_header(arguments):
    """The build's precompiled headers are GCC's, which clang cannot load; without them each
    unit must also include what it uses, which is worth checking."""
    kept = []
    skip_next = False
    for index, argument in enumerate(arguments):
        if skip_next:
            skip_next = False
        elif argument == "-Winvalid-pch":
            pass
        elif argument == "-include" and index + 1 < len(arguments) and \
                arguments[index + 1].endswith("cmake_pch.hxx"):
            skip_next = True
        else:
            kept.append(argument)
    return kept


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def sources_of(entry):
    """The sources an entry compiles: itself, or each source a unity unit includes."""
    path = Path(entry["directory"], entry["file"])
    if "/Unity/unity_" not in str(path):
        return [path]
    sources = []
    for line in path.read_text().splitlines():
        match = UNITY_INCLUDE.match(line)
        if match:
            sources.append(Path(match["source"]))
    return sources


def ours(source, root):
    """The source's path in the repository, or None for one outside it (a generated source
    of a build tree kept elsewhere)."""
    try:
        return str(source.resolve().relative_to(root))
    except ValueError:
        return None


def units(build_dir, root, tracked):
    """Every tracked source the tree compiles, with its own compile command."""
    entries = json.loads((build_dir / "compile_commands.json").read_text())
    found = {}
    for entry in entries:
        arguments = without_precompiled_header(arguments_of(entry))
        for source in sources_of(entry):
            relative = ours(source, root)
            if relative in tracked and relative not in found:
                own = [str(source) if argument == entry["file"] else argument
                       for argument in arguments]
                found[relative] = {"directory": entry["directory"], "file": str(source),
                                        "arguments": own}
    return found


def preprocessed(command):
    """The unit's text as its compiler reads it."""
    arguments = command["arguments"]
    output = arguments.index("-o")
    arguments = arguments[:output] + ["-E", "-o", "-"] + arguments[output + 2:]
    arguments = [argument for argument in arguments if argument != "-c"]
    result = subprocess.run(arguments, cwd=command["directory"], capture_output=True,
                            check=True)
    return result.stdout


# Where the compiler would write its object and its list of headers changes no verdict: a
# source compiled alone or in a batch keeps its verdict.
OUTPUT_OPTIONS = {"-o", "-MF", "-MT", "-MQ"}


def verdict_arguments(arguments):
    kept = []
    skip_next = False
    for argument in arguments:
        if skip_next:
            skip_next = False
        elif argument in OUTPUT_OPTIONS:
            skip_next = True
        elif argument not in ("-MD", "-MMD"):
            kept.append(argument)
    return kept


def digest(command, context):
    hasher = hashlib.sha256(context)
    hasher.update("\0".join(verdict_arguments(command["arguments"])).encode())
    hasher.update(preprocessed(command))
    return hasher.hexdigest()


def lint(unit, command, tidy, commands_dir, verdicts, context):
    key = digest(command, context)
    verdict = verdicts / key
    if verdict.exists():
        return unit, key, True, None
    result = subprocess.run([tidy, "-p", str(commands_dir), "--quiet",
                             "--warnings-as-errors=*", command["file"]],
                            capture_output=True, text=True)
    if result.returncode != 0:
        return unit, key, False, result.stdout + result.stderr
    verdict.touch()
    return unit, key, False, None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build_dir = Path(sys.argv[1]).resolve()
    root = Path(subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True,
                               text=True, check=True).stdout.strip())
    tracked = set(subprocess.run(["git", "ls-files", "*.cpp"], cwd=root, capture_output=True,
                                 text=True, check=True).stdout.split())
    tidy = find_tidy()
    version = subprocess.run([tidy, "--version"], capture_output=True, check=True).stdout
    context = version + (root / ".clang-tidy").read_bytes()

    commands = units(build_dir, root, tracked)
    verdicts = build_dir / "tidy-verdicts"
    verdicts.mkdir(exist_ok=True)
    failed = []
    used = set()
    known = 0
    with tempfile.TemporaryDirectory() as commands_dir:
        Path(commands_dir, "compile_commands.json").write_text(
            json.dumps(list(commands.values())))
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
            jobs = [pool.submit(lint, unit, command, tidy, commands_dir, verdicts, context)
                    for unit, command in sorted(commands.items())]
            for job in concurrent.futures.as_completed(jobs):
                unit, key, was_known, findings = job.result()
                used.add(key)
                known += was_known
                if findings is not None:
                    failed.append((unit, findings))
    # Verdicts of texts that no longer exist would only grow the folder.
    for verdict in verdicts.iterdir():
        if verdict.name not in used:
            verdict.unlink()

    for unit, findings in sorted(failed):
        print(f"{unit}:\n{findings}", file=sys.stderr)
    print(f"clang-tidy: {len(commands) - len(failed)} of {len(commands)} units clean "
          f"({known} known clean from an earlier run)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
