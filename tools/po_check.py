#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
"""Checks each language's .po file against the template made from texts.h.

Each fault is told as FILE:LINE: what is wrong. A file fails when msgfmt
--check refuses it, or when a translation:
  - names other placeholders than its English text, or lacks one of them,
  - is of a text the template does not have, or of another English text
    (the English changed: the translation must be looked at again).
The exit status is 1 when any file fails.

    po_check.py TEMPLATE.pot LANGUAGE.po...
"""
import os
import subprocess
import sys

# The build reads the tree and writes only into its own folder: no compiled
# po_file beside its source.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po_file  # noqa: E402


def faults(template, path):
    checked = subprocess.run(["msgfmt", "--check", "-o", os.devnull, path],
                             capture_output=True, text=True,
                             env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""))
    if checked.returncode != 0:
        yield from (line for line in checked.stderr.splitlines() if line.strip())
        if not any(line.startswith(path + ":") for line in checked.stderr.splitlines()):
            yield f"{path}:1: msgfmt --check refuses the file"
    # The program's texts by their identifier; the desktop entry's and the
    # metainfo's, which have none, by their English.
    english = {e.context or e.msgid: e.msgid for e in po_file.entries(template)}
    for entry in po_file.entries(path):
        where = f"{path}:{entry.line}:"
        if not entry.context and entry.msgid not in english:
            yield f"{where} there is no text {entry.msgid!r} to translate"
            continue
        if entry.context not in english and entry.context:
            yield f"{where} there is no text {entry.context!r} to translate"
            continue
        if entry.msgid != english[entry.context or entry.msgid]:
            yield (f"{where} the English of {entry.context} is now "
                   f"{english[entry.context]!r}; look at the translation again")
            continue
        if not entry.msgstr:
            continue
        wanted, given = po_file.placeholders(entry.msgid), po_file.placeholders(entry.msgstr)
        if sorted(set(wanted)) != sorted(set(given)):
            missing = sorted(set(wanted) - set(given))
            extra = sorted(set(given) - set(wanted))
            said = []
            if missing:
                said.append("lacks " + ", ".join("{" + p + "}" for p in missing))
            if extra:
                said.append("has " + ", ".join("{" + p + "}" for p in extra) +
                            ", which the English has not")
            yield f"{where} the translation of {entry.context} " + " and ".join(said)


def main():
    template, paths = sys.argv[1], sys.argv[2:]
    failed = False
    for path in paths:
        for fault in faults(template, path):
            print(fault)
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
