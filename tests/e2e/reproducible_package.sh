#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The TORVELLA II authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one source give the same Debian package, byte for byte. The first is the
# build tree under test, packed again; the second is a copy of the sources in another
# folder, configured as the first was, built under umask 077 with the clock three days
# ahead, and packed. Only what the package holds is built the second time (the game and the
# compressed pages), and through the first build's ccache, so the second build costs little
# more than the cue synthesizer, rcc and the link. When the packages differ, diffoscope
# names each difference (test-output/e2e/reproducible/diffoscope.txt).
# Usage: reproducible_package.sh SOURCE_DIR BUILD_DIR VERSION OUTPUT_DIR
set -euo pipefail

[ $# -eq 4 ] || { echo "usage: reproducible_package.sh SOURCE_DIR BUILD_DIR VERSION OUTPUT_DIR" >&2; exit 1; }
source_dir=$(realpath "$1")
build=$(realpath "$2")
version=$3
output=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
started=$SECONDS

fail() {
    echo "FAIL [reproducible_package]: $*" >&2
    exit 1
}

deb_name="torvella_${version}_$(dpkg --print-architecture).deb"

# Packs the build tree BUILD into the folder OUT, cpack's log beside the package.
pack() {
    if ! cpack --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1; then
        cat "$2.log" >&2
        fail "cpack could not pack $1"
    fi
    [ -f "$2/$deb_name" ] || fail "cpack wrote no $deb_name into $2"
}

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

# The files of the sources as they stand, changes not yet committed included: those Git
# knows, else all but the build trees.
source_files() {
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                [ ! -e "$source_dir/$file" ] || printf '%s\0' "$file"
            done
    else
        (cd "$source_dir" && find . -path ./build -prune -o -path "./${build#"$source_dir"/}" -prune \
            -o -type f -print0)
    fi
}

# The date that packing without SOURCE_DATE_EPOCH must take, as PackageDate.cmake.in says:
# the last commit's in a Git checkout of the sources. The copy is none, so it is told.
commit_date() {
    local top
    top=$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) || return 0
    [ "$(realpath "$top")" = "$source_dir" ] || return 0
    git -C "$source_dir" log -1 --format=%ct
}

pack "$build" "$work/first"

library=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1)
[ -n "$library" ] || fail "libfaketime is missing (scripts/install-deps.sh installs it)"

# The copy keeps the build tree's place within the sources, so that ccache, whose base
# folder makes the paths it hashes relative, finds the first build's objects.
copy="$work/another-folder/torvella"
case "$build" in
    "$source_dir"/*) copy_build="$copy/${build#"$source_dir"/}" ;;
    *) copy_build="$work/another-folder/build" ;;
esac
mkdir -p "$copy"
# Files written now, not with the sources' times, as a fresh checkout's are.
source_files | (cd "$source_dir" && tar --null -T - -cf -) | tar --touch -xf - -C "$copy"

epoch=${SOURCE_DATE_EPOCH:-$(commit_date)}
launcher=$(cache_value CMAKE_CXX_COMPILER_LAUNCHER)
(
    umask 077
    export LD_PRELOAD="$library" FAKETIME=+3d CCACHE_BASEDIR="$copy"
    unset SOURCE_DATE_EPOCH
    cmake -S "$copy" -B "$copy_build" -G "$(cache_value CMAKE_GENERATOR)" \
        -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" \
        -DCMAKE_CXX_COMPILER="$(cache_value CMAKE_CXX_COMPILER)" \
        ${launcher:+"-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher"} \
        -DCMAKE_UNITY_BUILD="$(cache_value CMAKE_UNITY_BUILD)" \
        -DCMAKE_UNITY_BUILD_BATCH_SIZE="$(cache_value CMAKE_UNITY_BUILD_BATCH_SIZE)" \
        -DTORVELLA_HARDEN="$(cache_value TORVELLA_HARDEN)" \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log" >&2; fail "the copy does not configure"; }
    cmake --build "$copy_build" --target torvella torvella_data >"$work/build.log" 2>&1 ||
        { cat "$work/build.log" >&2; fail "the copy does not build"; }
    [ -z "$epoch" ] || export SOURCE_DATE_EPOCH="$epoch"
    pack "$copy_build" "$work/second"
)

echo "the second build and both packs took $((SECONDS - started)) s"
if cmp "$work/first/$deb_name" "$work/second/$deb_name"; then
    echo "PASS [reproducible_package]: $deb_name, $(stat -c %s "$work/first/$deb_name") bytes, twice"
    exit 0
fi
mkdir -p "$output"
if command -v diffoscope >/dev/null; then
    diffoscope --text "$output/diffoscope.txt" --max-text-report-size 200000 \
        "$work/first/$deb_name" "$work/second/$deb_name" >/dev/null 2>&1 || true
    head -n 200 "$output/diffoscope.txt" >&2
    fail "the two packages differ: diffoscope's report above, whole in $output/diffoscope.txt"
fi
fail "the two packages differ (diffoscope, which scripts/install-deps.sh installs, would say where)"
