#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy over every batch of C++ sources that a built tree compiles, checks that
each source of the repository still compiles alone, and remembers each clean verdict, so that
a later run checks only the batches whose verdict can have changed.

Usage: tidy_units.py BUILD_DIR

clang-tidy reads a batch as the compiler does (CMake's unity builds), the headers of Qt and
GoogleTest once for the batch rather than once a source: most of a source's time was
spent in them. Findings are kept for the repository's files only, so the lines of the
batch itself (CMake's includes of the sources) are none.

A source that leans on an include of an earlier source of its batch compiles in the batch
and nowhere else: the compiler's syntax check of each source alone, with the build's own
command and precompiled header, is what a build without batches compiles. The tests are
left out of it: only the presets build them, and always in batches.

A verdict depends on the batch's preprocessed text (its sources and every header they
read), its compile command and precompiled header's list, .clang-tidy and clang-tidy
itself; a digest of these names it in BUILD_DIR/tidy-verdicts/. Only clean verdicts are
kept: a batch with findings is checked again on every run until it is clean.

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


def names_precompiled_header(arguments, index):
    """Whether the argument at index includes the build's precompiled header's list."""
    return arguments[index] == "-include" and index + 1 < len(arguments) and \
        arguments[index + 1].endswith("cmake_pch.hxx")


def without_precompiled_header(arguments):
    """The build's precompiled headers are GCC's, which clang cannot load; clang-tidy reads
    the headers where the sources include them."""
    kept = []
    skip_next = False
    for index, argument in enumerate(arguments):
        if skip_next:
            skip_next = False
        elif argument == "-Winvalid-pch":
            pass
        elif names_precompiled_header(arguments, index):
            skip_next = True
        else:
            kept.append(argument)
    return kept


def precompiled_header_list(arguments):
    """The text of the header list the command precompiles, or nothing."""
    for index in range(len(arguments)):
        if names_precompiled_header(arguments, index):
            return Path(arguments[index + 1]).read_bytes()
    return b""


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


def batches(build_dir, root, tracked):
    """Every compile command of the tree that compiles a tracked source no earlier one did,
    with the tracked sources it compiles."""
    entries = json.loads((build_dir / "compile_commands.json").read_text())
    found = []
    covered = set()
    for entry in entries:
        sources = [source for source in sources_of(entry) if ours(source, root) in tracked]
        names = {ours(source, root) for source in sources}
        if names <= covered:
            continue
        covered |= names
        found.append({"directory": entry["directory"], "file": entry["file"],
                      "arguments": arguments_of(entry), "sources": sources})
    return found


def name_of(batch, root):
    sources = [ours(source, root) for source in batch["sources"]]
    return sources[0] if len(sources) == 1 else f"{sources[0]} and {len(sources) - 1} more"


def preprocessed(batch):
    """The batch's text as its compiler reads it, without the precompiled header."""
    arguments = without_precompiled_header(batch["arguments"])
    output = arguments.index("-o")
    arguments = arguments[:output] + ["-E", "-o", "-"] + arguments[output + 2:]
    arguments = [argument for argument in arguments if argument != "-c"]
    result = subprocess.run(arguments, cwd=batch["directory"], capture_output=True,
                            check=True)
    return result.stdout


# Where the compiler would write its object and its list of headers changes no verdict, and
# a syntax check must write neither.
OUTPUT_OPTIONS = {"-o", "-MF", "-MT", "-MQ"}


def without_outputs(arguments):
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


def digest(batch, context):
    hasher = hashlib.sha256(context)
    hasher.update("\0".join(without_outputs(batch["arguments"])).encode())
    hasher.update(precompiled_header_list(batch["arguments"]))
    hasher.update(preprocessed(batch))
    return hasher.hexdigest()


def tidy_findings(batch, tidy, line_filter):
    with tempfile.TemporaryDirectory() as commands_dir:
        command = {"directory": batch["directory"], "file": batch["file"],
                   "arguments": without_precompiled_header(batch["arguments"])}
        Path(commands_dir, "compile_commands.json").write_text(json.dumps([command]))
        result = subprocess.run([tidy, "-p", commands_dir, "--quiet", "--warnings-as-errors=*",
                                 f"--line-filter={line_filter}", batch["file"]],
                                capture_output=True, text=True)
    return None if result.returncode == 0 else result.stdout + result.stderr


def compiles_alone(batch, source):
    """The compiler's errors for the source compiled alone, or None."""
    arguments = [str(source) if argument == batch["file"] else argument
                 for argument in without_outputs(batch["arguments"]) if argument != "-c"]
    result = subprocess.run(arguments + ["-fsyntax-only"], cwd=batch["directory"],
                            capture_output=True, text=True)
    return None if result.returncode == 0 else result.stderr


def check(batch, root, tidy, line_filter, verdicts, context):
    key = digest(batch, context)
    if (verdicts / key).exists():
        return batch, key, True, None
    findings = [tidy_findings(batch, tidy, line_filter)]
    # The first source of a batch compiles after nothing but the precompiled header. The
    # tests are built by the presets alone, always in batches.
    findings += [compiles_alone(batch, source) for source in batch["sources"][1:]
                 if not ours(source, root).startswith("tests/")]
    findings = [finding for finding in findings if finding is not None]
    if findings:
        return batch, key, False, "\n".join(findings)
    (verdicts / key).touch()
    return batch, key, False, None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build_dir = Path(sys.argv[1]).resolve()
    root = Path(subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True,
                               text=True, check=True).stdout.strip())
    tracked = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, capture_output=True,
                             text=True, check=True).stdout.split()
    line_filter = json.dumps([{"name": str(root / path)} for path in tracked])
    tidy = find_tidy()
    version = subprocess.run([tidy, "--version"], capture_output=True, check=True).stdout
    context = version + (root / ".clang-tidy").read_bytes()

    found = batches(build_dir, root, {path for path in tracked if path.endswith(".cpp")})
    verdicts = build_dir / "tidy-verdicts"
    verdicts.mkdir(exist_ok=True)
    failed = []
    used = set()
    known = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        # The largest batches first, so that none is left to run alone at the end.
        jobs = [pool.submit(check, batch, root, tidy, line_filter, verdicts, context)
                for batch in sorted(found, key=lambda batch: -len(batch["sources"]))]
        for job in concurrent.futures.as_completed(jobs):
            batch, key, was_known, findings = job.result()
            used.add(key)
            known += was_known
            if findings is not None:
                failed.append((name_of(batch, root), findings))
    # Verdicts of texts that no longer exist would only grow the folder.
    for verdict in verdicts.iterdir():
        if verdict.name not in used:
            verdict.unlink()

    for name, findings in sorted(failed):
        print(f"{name}:\n{findings}", file=sys.stderr)
    sources = sum(len(batch["sources"]) for batch in found)
    print(f"clang-tidy and each source alone: {len(found) - len(failed)} of {len(found)} batches "
          f"of {sources} sources clean ({known} known clean from an earlier run)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
