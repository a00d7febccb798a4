#!/usr/bin/env bash
# Builds the Debian package twice from this checkout, in two build folders of different names,
# and checks that both runs give the same bytes: the package and its debug symbols.
# Usage: check-reproducible.sh SOURCE_DIR WORK_DIR [FIRST_BUILD_DIR]
# FIRST_BUILD_DIR (default WORK_DIR/first) may be another check's package build, reused: it is
# rebuilt where it stands, the second one from nothing, so an output that a rebuild keeps from
# an older tree or another environment shows as a difference too.
set -euo pipefail
source_dir=$1
work=$2
first=${3:-$2/first}
second=$work/second-build

for tool in dpkg-deb dpkg-buildflags dpkg-parsechangelog cmp; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing"
        exit 77
    fi
done

mkdir -p "$work"
rm -rf "$second"
for run in "$first" "$second"; do
    log=$work/$(basename "$run").log
    CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} \
        bash "$source_dir/scripts/package" "$run" >"$log" 2>&1 || { cat "$log"; exit 1; }
done

failures=0
for pattern in '*.deb' '*.ddeb'; do
    # shellcheck disable=SC2206
    a=($first/$pattern)
    # shellcheck disable=SC2206
    b=($second/$pattern)
    if [ ${#a[@]} -ne 1 ] || [ ! -f "${a[0]}" ] || [ ! -f "${b[0]}" ]; then
        echo "FAIL: no single $pattern in each build"
        failures=$((failures + 1))
        continue
    fi
    if ! cmp -s "${a[0]}" "${b[0]}"; then
        echo "FAIL: $(basename "${a[0]}") differs between the two builds"
        diff <(dpkg-deb -c "${a[0]}") <(dpkg-deb -c "${b[0]}") | head -20 || true
        failures=$((failures + 1))
    fi
done
if [ "$failures" -ne 0 ]; then exit 1; fi
echo "two builds gave the same packages: $(cd "$first" && ls ./*.deb ./*.ddeb | tr '\n' ' ')"
