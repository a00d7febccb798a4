#!/usr/bin/env bash
# Installs the build into a scratch prefix with `cmake --install` and checks what a desktop
# needs of it: programs, desktop entries and metainfo that pass their validators, document
# types known by name, icons at every size, manual pages; then asks xdg-mime, as a file
# manager would, which type a .ban/.dia file has and which program opens it.
# Usage: check-install-tree.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in desktop-file-validate appstreamcli update-mime-database update-desktop-database \
            xdg-mime mimetype identify groff; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing (bash scripts/bootstrap installs it)"
        exit 77
    fi
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect_eq() {  # what, got, wanted
    if [ "$2" != "$3" ]; then fail "$1: got '$2', wanted '$3'"; fi
}

rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
share=$prefix/share

programs=(vex goniax)
declare -A type_of=([vex]=application/x-vexlab-ban [goniax]=application/x-vexlab-dia)
declare -A suffix_of=([vex]=ban [goniax]=dia)

for program in "${programs[@]}"; do
    id=fr.vexlab.$program
    desktop=$share/applications/$id.desktop
    metainfo=$share/metainfo/$id.metainfo.xml
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
    [ -f "$desktop" ] || { fail "$desktop is not installed"; continue; }
    [ -f "$metainfo" ] || { fail "$metainfo is not installed"; continue; }

    # Hints (several main categories) are accepted; errors and warnings are not.
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate $id: $report"
    if grep -E '(error|warning):' <<<"$report"; then fail "desktop-file-validate $id"; fi
    appstreamcli validate --no-net "$metainfo" >"$work/$id.appstream" 2>&1 ||
        { cat "$work/$id.appstream"; fail "appstreamcli validate $id"; }

    key() { sed -n "s/^$1=//p" "$desktop"; }
    expect_eq "$id Exec" "$(key Exec)" "$program %f"
    expect_eq "$id MimeType" "$(key MimeType)" "${type_of[$program]};"
    expect_eq "$id Categories" "$(key Categories)" "Education;Science;Physics;"
    [ -n "$(key 'Name\[en\]')" ] || fail "$id has no Name[en]"
    [ "$(key Name)" != "$(key 'Name\[en\]')" ] || fail "$id Name is not translated"
    for k in GenericName Comment; do [ -n "$(key $k)" ] || fail "$id has no $k"; done
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$id metainfo does not launch its desktop entry"
    grep -q "<release version=\"$("$prefix/bin/$program" --version 2>/dev/null | cut -d' ' -f2)\"" \
        "$metainfo" || fail "$id metainfo release differs from $program --version"

    icon=$(key Icon)
    [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
    mime_icon=${type_of[$program]/\//-}
    [ -f "$share/icons/hicolor/scalable/mimetypes/$mime_icon.svg" ] ||
        fail "no scalable icon $mime_icon"
    for size in 16 22 24 32 48 64 128 256; do
        for png in "$share/icons/hicolor/${size}x$size/apps/$icon.png" \
                   "$share/icons/hicolor/${size}x$size/mimetypes/$mime_icon.png"; do
            if [ -f "$png" ]; then
                expect_eq "size of $png" "$(identify -format '%wx%h' "$png")" "${size}x$size"
                # A blank rendering would be one colour.
                colours=$(identify -format '%k' "$png")
                [ "$colours" -gt 2 ] || fail "$png is blank ($colours colours)"
            else
                fail "$png is not installed"
            fi
        done
    done

    # The English page in man1, the French one in fr/man1; each describes every option.
    for page in "$share/man/man1/$program.1.gz" "$share/man/fr/man1/$program.1.gz"; do
        if [ -f "$page" ]; then
            warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 2>&1)
            [ -z "$warnings" ] || fail "$page: $warnings"
            for option in simulate bus export-txt render help version; do
                zcat "$page" | tr -d '\\' | grep -q "^\.BI\? --$option" ||
                    fail "$page does not describe --$option"
            done
        else
            fail "$page is not installed"
        fi
    done
    zcat "$share/man/man1/$program.1.gz" | grep -q '^\.SH DESCRIPTION' || fail "$program.1 is not English"
    zcat "$share/man/fr/man1/$program.1.gz" | grep -q '^\.SH NOM' || fail "fr/$program.1 is not French"
done
[ -f "$share/mime/packages/fr.vexlab.documents.xml" ] || fail "the MIME definitions are missing"
# The English catalogue, where the window modules look for it from the programs' folder, as a
# compiled Qt catalogue (its magic number) rather than the .ts source.
catalogue=$share/opticslab/translations/opticslab_en.qm
if [ -f "$catalogue" ]; then
    expect_eq "magic number of the English catalogue" "$(head -c 4 "$catalogue" | od -An -tx1 | tr -d ' ')" \
        "3cb86418"
else
    fail "the English catalogue is missing"
fi

# The install refreshed the prefix's caches; a file manager looking at this prefix alone now
# types the files by name and finds the program of each type. (The system database is left
# out: this xdg-mime back end lets it shadow a user's data directory. The package check shows
# the types win against the system's own definitions.)
sample=$work/samples
mkdir -p "$sample" "$work/home" "$work/empty"
python3 "$here/sample_documents.py" "$sample/x.ban" "$sample/x.dia"
query() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u DISPLAY -u KDE_FULL_SESSION \
        HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CONFIG_DIRS="$work/empty" \
        XDG_DATA_HOME="$share" XDG_DATA_DIRS="$work/empty" xdg-mime query "$@"
}
for program in "${programs[@]}"; do
    expect_eq "type of x.${suffix_of[$program]}" \
        "$(query filetype "$sample/x.${suffix_of[$program]}")" "${type_of[$program]}"
    expect_eq "program of ${type_of[$program]}" \
        "$(query default "${type_of[$program]}")" "fr.vexlab.$program.desktop"
done

# Against the system's own definitions: a pattern document is goniax's, the Dia editor's
# diagrams (plain or compressed) stay Dia's, whichever program asks.
both=$work/both
mkdir -p "$both/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/fr.vexlab.documents.xml" \
    "$both/mime/packages/"
update-mime-database "$both/mime"
bash "$here/dia_diagrams.sh" "$sample"
declare -A dia_type=([x.dia]=application/x-vexlab-dia [diagram.dia]=application/x-dia-diagram
    [compressed.dia]=application/x-dia-diagram)
for file in "${!dia_type[@]}"; do
    in_both() { env XDG_DATA_HOME="$work/empty" XDG_DATA_DIRS="$both" "$@"; }
    expect_eq "mimetype of $file" "$(in_both mimetype -b "$sample/$file")" "${dia_type[$file]}"
    if command -v gio >/dev/null; then
        expect_eq "gio type of $file" "$(in_both gio info -a standard::content-type \
            "$sample/$file" | sed -n 's/.*content-type: //p')" "${dia_type[$file]}"
    fi
done

# A staged install, as packaging makes one, leaves the caches to the system it lands on.
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/stage.log" 2>&1 ||
    { cat "$work/stage.log"; exit 1; }
caches=$(find "$work/stage" -name 'mime.cache' -o -name 'mimeinfo.cache' -o -name 'icon-theme.cache' \
    -o -name 'globs*' -o -name 'magic' -o -name 'aliases' -o -name 'subclasses')
[ -z "$caches" ] || fail "a staged install wrote desktop caches: $caches"
[ -f "$work/stage/usr/share/mime/packages/fr.vexlab.documents.xml" ] ||
    fail "the staged install lacks the MIME definitions"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed tree checked in $prefix"
