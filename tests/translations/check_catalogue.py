#!/usr/bin/env python3
"""Checks the English catalogue against the sources.

lupdate reads the sources into a copy of the committed catalogue. The check fails when an entry
is unfinished (a text without English), new or vanished (the committed catalogue is not current),
and when an English text loses what the code relies on: its %1 or printf placeholders, its
shortcut after a tab, or its '&' mnemonic.

    check_catalogue.py LUPDATE CATALOGUE SCRATCH_DIR -- LUPDATE_OPTIONS... FOLDERS...
"""
import html
import re
import shutil
import subprocess
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d+|[-+ #0]*\d*(?:\.\d+)?[diouxXeEfgGcs])")


def messages(text):
    for context in re.finditer(r"<context>\s*<name>(.*?)</name>(.*?)</context>", text, re.S):
        for m in re.finditer(r"<message>(.*?)</message>", context.group(2), re.S):
            body = m.group(1)
            source = re.search(r"<source>(.*?)</source>", body, re.S)
            translation = re.search(r"<translation([^>]*)>(.*?)</translation>|<translation([^>]*)/>",
                                    body, re.S)
            yield context.group(1), unescape(source.group(1)), translation


def unescape(text):
    return html.unescape(text.replace('<byte value="xd"/>', "\r"))


def mnemonic(text):
    return "&" in text.replace("&&", "")


def main():
    lupdate, catalogue, scratch = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    arguments = sys.argv[sys.argv.index("--") + 1:]
    scratch.mkdir(parents=True, exist_ok=True)
    copy = scratch / catalogue.name
    shutil.copyfile(catalogue, copy)
    run = subprocess.run([lupdate, *arguments, "-ts", str(copy)], capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout + run.stderr)
        return 1
    faults = []
    updated = copy.read_text(encoding="utf-8")
    for context, source, translation in messages(updated):
        kind = (translation.group(1) or translation.group(3) or "") if translation else ""
        english = unescape(translation.group(2) or "") if translation else ""
        where = f"{context}: {source!r}"
        if "vanished" in kind or "obsolete" in kind:
            faults.append(f"no longer in the sources: {where}")
        elif "unfinished" in kind or not english:
            faults.append(f"no English: {where}")
        else:
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(english)):
                faults.append(f"placeholders differ: {where} -> {english!r}")
            if source.partition("\t")[2] != english.partition("\t")[2]:
                faults.append(f"shortcut differs: {where} -> {english!r}")
            if mnemonic(source) != mnemonic(english):
                faults.append(f"mnemonic lost or added: {where} -> {english!r}")
    if not faults and updated != catalogue.read_text(encoding="utf-8"):
        faults.append(f"{catalogue} is not current: run the update_translations target")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} fault(s) in {catalogue.name}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
