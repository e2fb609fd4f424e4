#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the built game carries Debian's hardening and names each protection it lacks.
# Usage: scripts/check-hardening.sh [BUILD_DIR]    (default build/default)
#
# Most protections show in the program itself. The others are read from the build's compile
# commands: the compiler's switches are kept out of the debug information, so that the
# package's bytes do not depend on how the compiler was called, and glibc fortifies only
# calls whose buffer sizes are unknown, which the game, all C++, may never make. Debian 12's
# C start files carry no control-flow property, so the linked program never gets the IBT and
# SHSTK note; the branch targets the compiler marks (endbr64) are checked instead.
set -euo pipefail

build=${1:-build/default}
program=$build/app/torvella
commands=$build/compile_commands.json
for file in "$program" "$commands"; do
    [ -f "$file" ] || { echo "no $file: build the default preset first" >&2; exit 1; }
done

# Read once; checks grep these rather than pipes, which -o pipefail would fail whenever an
# early match closes the pipe.
header=$(readelf -hW "$program")
dynamic=$(readelf -dW "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
main_code=$(objdump -d --no-show-raw-insn --disassemble=main "$program")
compiles=$(grep '"command"' "$commands")

is_pie() {
    grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" && grep -Eq '\(FLAGS_1\).*PIE' <<<"$dynamic"
}
has_stack_without_exec() {
    [ "$(awk '$1 == "GNU_STACK" { print $7 }' <<<"$segments")" = RW ]
}
has_relro() {
    grep -q GNU_RELRO <<<"$segments"
}
binds_now() {
    grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic"
}
calls_stack_check() {
    grep -q '__stack_chk_fail' <<<"$symbols"
}
# The lines all hold the option, and there is at least one.
all_lines_have() {
    [ -n "$2" ] && ! grep -qv -e "$1" <<<"$2"
}
none_has() {
    ! grep -q -e "$1" <<<"$2"
}
main_is_branch_target() {
    grep -A1 '<main>:$' <<<"$main_code" | sed -n 2p | grep -q endbr64
}

missing=()
check() {
    local what=$1
    shift
    "$@" || missing+=("$what")
}
check "PIE (a position-independent executable)" is_pie
check "NX (a stack without execute permission)" has_stack_without_exec
check "RELRO (GNU_RELRO segment)" has_relro
check "immediate binding (BIND_NOW)" binds_now
check "stack protector (no call of __stack_chk_fail)" calls_stack_check
# No compile command may take a protection back.
check "stack protector strong (a compile command without -fstack-protector-strong)" \
    all_lines_have ' -fstack-protector-strong' "$compiles"
check "stack protector strong (a compile command with -fno-stack-protector)" \
    none_has ' -fno-stack-protector' "$compiles"
check "stack clash protection (a compile command without -fstack-clash-protection)" \
    all_lines_have ' -fstack-clash-protection' "$compiles"
check "control-flow protection (a compile command without -fcf-protection)" \
    all_lines_have ' -fcf-protection' "$compiles"
check "control-flow protection (a compile command with -fcf-protection=none)" \
    none_has ' -fcf-protection=none' "$compiles"
check "control-flow protection (main is no endbr64 branch target)" main_is_branch_target
check "_FORTIFY_SOURCE=2 (a compile command without it)" \
    all_lines_have ' -D_FORTIFY_SOURCE=2' "$compiles"

if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: $program lacks:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "hardening of $program: PIE, NX, RELRO with BIND_NOW, stack protector strong, stack clash" \
    "and control-flow protection, _FORTIFY_SOURCE=2: all present"
