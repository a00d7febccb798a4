#!/usr/bin/env bash
# Builds the Debian package with the documented command, installs it on this machine with
# apt-get, runs the installed programs from /usr/bin, checks that the desktop now knows the
# document types and their programs, and removes the package again.
# Usage: check-package.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
package=opticslab

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
for tool in apt-get dpkg dpkg-deb flock xdg-mime mimetype gio lintian hardening-check readelf; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing"
        exit 77
    fi
done
# Other checkouts on this machine may run this check at the same moment: one at a time.
exec 9>/var/lock/opticslab-package-check.lock
flock -w 1800 9 || { echo "FAIL: another package check holds the lock"; exit 1; }
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: $package is already installed on this machine; it is left as it is"
    exit 77
fi

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect_eq() {  # what, got, wanted
    if [ "$2" != "$3" ]; then fail "$1: got '$2', wanted '$3'"; fi
}

mkdir -p "$work"
rm -rf "$work/run"
mkdir -p "$work/run/home" "$work/run/empty"
# The Release build is kept between runs, so only what changed is rebuilt.
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} \
    bash "$source_dir/scripts/package" "$work/build" >"$work/run/package.log" 2>&1 ||
    { cat "$work/run/package.log"; exit 1; }
debs=("$work"/build/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: no single package in $work/build"
    exit 1
fi
deb=${debs[0]}
echo "package: $deb"
ddebs=("$work"/build/*.ddeb)
[ ${#ddebs[@]} -eq 1 ] && [ -f "${ddebs[0]}" ] || { echo "FAIL: no debug-symbols package"; exit 1; }
ddeb=${ddebs[0]}

# What a distribution's maintainer runs first: no error and no warning, pedantic included.
lintian --pedantic --info --fail-on error,warning "$deb" "$ddeb" >"$work/run/lintian.log" 2>&1 ||
    { grep -E '^[EW]: ' "$work/run/lintian.log" || cat "$work/run/lintian.log"; fail "lintian"; }

# Every program and module is built with the distribution's hardening (this release's
# toolchain gives no branch protection), and its symbols are in the -dbgsym package.
tree=$work/run/tree
dpkg-deb -x "$deb" "$tree"
dpkg-deb -x "$ddeb" "$tree"
elves=$(find "$tree/usr/bin" "$tree/usr/lib" -path '*/debug' -prune -o -type f -print |
    while read -r f; do [ "$(head -c4 "$f" | od -An -c | tr -d ' ')" = 177ELF ] && echo "$f"; done)
[ -n "$elves" ] || fail "no program in the package"
for elf in $elves; do
    report=$(hardening-check --nocfprotection "$elf" 2>&1) || fail "hardening of ${elf#"$tree"}: $report"
    id=$(readelf -n "$elf" | sed -n 's/.*Build ID: //p')
    [ -f "$tree/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ] ||
        fail "no debug symbols for ${elf#"$tree"} (build id '$id')"
    if readelf -S "$elf" | grep -q '\.debug_info'; then fail "${elf#"$tree"} is not stripped"; fi
done
expect_eq "the symbols' package depends on" "$(dpkg-deb -f "$ddeb" Depends)" \
    "$package (= $(dpkg-deb -f "$deb" Version))"

# The library dependencies were read off the binaries; the caches are the system's own.
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libxlsxwriter libqt6svg6 libc6 qt6-translations-l10n fonts-liberation; do
    grep -q "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/vex ./usr/bin/goniax ./usr/share/applications/fr.vexlab.vex.desktop \
            ./usr/share/mime/packages/fr.vexlab.documents.xml \
            ./usr/share/icons/hicolor/scalable/apps/fr.vexlab.goniax.svg \
            ./usr/share/man/man1/goniax.1.gz ./usr/share/man/fr/man1/goniax.1.gz \
            ./usr/share/man/man1/vex.1.gz ./usr/share/man/fr/man1/vex.1.gz \
            ./usr/share/doc/opticslab/copyright ./usr/share/doc/opticslab/changelog.gz \
            ./usr/share/opticslab/translations/opticslab_en.qm; do
    grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
# The executables load their windows, drawing and spreadsheet modules from the private folder.
for module in vex-gui.so vex-render.so goniax-gui.so goniax-render.so goniax-xlsx.so; do
    grep -q -- "/opticslab/$module\$" <<<"$contents" || fail "the package lacks the module $module"
done
if grep -E 'mime\.cache|mimeinfo\.cache|icon-theme\.cache|lab_svg_to_png' <<<"$contents"; then
    fail "the package carries a cache or a build tool"
fi

remove() {
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=300 --purge \
        "$package"
}
cleanup() { remove >/dev/null 2>&1 || true; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 \
    --no-install-recommends "$deb" >"$work/run/apt-install.log" 2>&1 ||
    { cat "$work/run/apt-install.log"; exit 1; }

export QT_QPA_PLATFORM=offscreen
version=$(dpkg-deb -f "$deb" Version)
expect_eq "vex --version" "$(/usr/bin/vex --version 2>/dev/null)" "vex $version"
samples=$work/run
python3 "$here/sample_documents.py" "$samples/x.ban" "$samples/x.dia"
if /usr/bin/goniax --export-txt "$samples/x.dia" "$samples/x.txt" 2>"$samples/goniax.err"; then
    # A title line, the column names, then the 500 table rows; the first holds -30 degrees.
    expect_eq "lines of the pattern export" "$(wc -l <"$samples/x.txt")" 502
    expect_eq "first row of the pattern export" "$(sed -n 3p "$samples/x.txt" | cut -f1)" "-30.00"
else
    fail "goniax --export-txt: $(cat "$samples/goniax.err")"
fi

query() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u DISPLAY -u KDE_FULL_SESSION \
        HOME="$work/run/home" XDG_CONFIG_HOME="$work/run/home" XDG_CONFIG_DIRS="$work/run/empty" \
        XDG_DATA_HOME="$work/run/empty" XDG_DATA_DIRS=/usr/share xdg-mime query "$@"
}
declare -A program_of=([ban]=vex [dia]=goniax)
for suffix in ban dia; do
    type=application/x-vexlab-$suffix
    expect_eq "type of x.$suffix" "$(query filetype "$samples/x.$suffix")" "$type"
    expect_eq "program of $type" "$(query default "$type")" \
        "fr.vexlab.${program_of[$suffix]}.desktop"
done
expect_eq "manual page of vex" "$(man -w vex 2>/dev/null)" /usr/share/man/man1/vex.1.gz
expect_eq "French manual page of goniax" "$(LANGUAGE= LC_ALL=fr_FR.UTF-8 man -w goniax 2>/dev/null)" \
    /usr/share/man/fr/man1/goniax.1.gz

# The .dia name is shared with the Dia diagram editor's type, which the system's database
# defines: each file goes to its own type, as a file manager (gio), a script (mimetype) and
# xdg-open (xdg-mime) see it. Dia writes XML, compressed unless told otherwise.
bash "$here/dia_diagrams.sh" "$samples"
declare -A dia_type=([x.dia]=application/x-vexlab-dia [diagram.dia]=application/x-dia-diagram
    [compressed.dia]=application/x-dia-diagram)
for file in "${!dia_type[@]}"; do
    expect_eq "gio type of $file" \
        "$(gio info -a standard::content-type "$samples/$file" | sed -n 's/.*content-type: //p')" \
        "${dia_type[$file]}"
    expect_eq "mimetype of $file" "$(mimetype -b "$samples/$file")" "${dia_type[$file]}"
    expect_eq "xdg-mime type of $file" "$(query filetype "$samples/$file")" "${dia_type[$file]}"
done

trap - EXIT
remove >"$work/run/apt-remove.log" 2>&1 ||
    { cat "$work/run/apt-remove.log"; fail "apt-get remove"; }
[ ! -e /usr/bin/vex ] && [ ! -e /usr/bin/goniax ] || fail "the programs are still in /usr/bin"
[ "$(query filetype "$samples/x.ban")" != application/x-vexlab-ban ] ||
    fail "the document type outlived the package"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package $deb installed, run and removed"
