#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
"""Writes the translators' template, ostavrin.pot, from src/core/texts.h.

Each text becomes one entry: its identifier as msgctxt, its English as msgid,
the "//:" notes above it as the translators' comments. A text about one
phase ("{phase}" or "{Phase}") is followed by one optional entry per phase
("StatusRunning.green"): a language that needs other words around a phase's
name gives the whole sentence there; left empty, the general sentence is
used with the phase's name in its place.

The desktop entry's and the metainfo's texts follow, as xgettext finds them
in the files built from data/desktop.in and data/metainfo.xml.in, without a
context: msgfmt --desktop and --xml look them up by their English.

    po_template.py TEXTS_H OUTPUT.pot [DESKTOP_ENTRY METAINFO]
"""
import re
import subprocess
import sys

PHASES = [("green", "Green"), ("yellow", "Yellow"), ("red", "Red")]

TEXT = re.compile(
    r'inline constexpr Text (\w+)\{\s*"(\w+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\};', re.S)
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def decoded(literal):
    """A C++ string literal's text (the escapes texts.h uses)."""
    out, at = [], 0
    while at < len(literal):
        c = literal[at]
        if c != "\\":
            out.append(c)
            at += 1
            continue
        e = literal[at + 1]
        if e == "u":
            out.append(chr(int(literal[at + 2:at + 6], 16)))
            at += 6
            continue
        out.append({"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\"}[e])
        at += 2
    return "".join(out)


def po_string(text):
    """A text as a .po string, one line per line of the text."""
    def quoted(part):
        return '"' + part.replace("\\", "\\\\").replace('"', '\\"').replace(
            "\n", "\\n").replace("\t", "\\t") + '"'
    lines = text.split("\n")
    parts = [line + "\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])
    if len(parts) <= 1 and len(text) < 70:
        return quoted(text)
    return '""\n' + "\n".join(quoted(part) for part in parts)


def texts(header):
    """(line, identifier, English, notes) for each text of the header."""
    source = open(header, encoding="utf-8").read()
    for match in TEXT.finditer(source):
        name, ident, body = match.groups()
        line = source.count("\n", 0, match.start()) + 1
        if name != ident:
            sys.exit(f"{header}:{line}: the text {name} is identified as {ident}")
        english = "".join(decoded(part) for part in LITERAL.findall(body))
        notes = []
        for previous in reversed(source[:match.start()].split("\n")[:-1]):
            stripped = previous.strip()
            if stripped.startswith("//:"):
                notes.insert(0, stripped[3:].strip())
            elif stripped.startswith("//"):
                continue
            else:
                break
        if not notes:
            sys.exit(f"{header}:{line}: the text {name} has no translators' note (//:)")
        yield line, ident, english, notes


def entries(header):
    for line, ident, english, notes in texts(header):
        yield line, ident, english, notes
        if "{phase}" in english or "{Phase}" in english:
            for name, title in PHASES:
                one = english.replace("{phase}", name).replace("{Phase}", title)
                yield line, f"{ident}.{name}", one, [
                    f"Optional: the text above for the {name} phase alone, as a whole "
                    f"sentence. Leave it empty where the text above reads well with "
                    f"the phase's name in its place."]


# What each translated key of the desktop entry is, for the translators.
DESKTOP_NOTES = {
    "Name": "The desktop entry's Name: the program's name in a desktop's menu. Keep it, or "
            "write it in your script where the Latin letters would not be read.",
    "GenericName": "The desktop entry's GenericName: what the program is, under its name in "
                   "a desktop's menu.",
    "Comment": "The desktop entry's Comment: the menu entry's tooltip, one sentence.",
    "Keywords": "The desktop entry's Keywords: words a desktop's search finds the program by, "
                "each followed by a semicolon.",
}


def around_the_program(desktop, metainfo):
    """The desktop entry's and metainfo's entries, without a context."""
    found = []
    for line in open(desktop, encoding="utf-8"):
        key, _, value = line.rstrip("\n").partition("=")
        if key in DESKTOP_NOTES:
            found.append(f"#. {DESKTOP_NOTES[key]}\nmsgid {po_string(value)}\nmsgstr \"\"")
    said = subprocess.run(["xgettext", "--no-location", "--add-comments", "--omit-header",
                           "--no-wrap", "-o", "-", metainfo],
                          check=True, capture_output=True, text=True).stdout
    # The developers' name is a name and stays as written: xgettext 0.23 and
    # later offer the developer tag's for translation, older ones do not.
    found += [block.strip("\n") for block in said.split("\n\n")
              if "msgid" in block and 'msgid "The Ostavrin developers"' not in block]
    return found


def main():
    header, output = sys.argv[1], sys.argv[2]
    extracted = around_the_program(*sys.argv[3:5]) if len(sys.argv) > 4 else []
    with open(output, "w", encoding="utf-8") as pot:
        pot.write('# The translators\' template for Ostavrin, made from src/core/texts.h by\n'
                  '# tools/po_template.py: do not edit; see docs/translating.md.\n'
                  '# SPDX' '-FileCopyrightText: 2026 The Ostavrin developers\n'
                  '# SPDX' '-License-Identifier: MIT\n'
                  '#\n#, fuzzy\nmsgid ""\nmsgstr ""\n'
                  '"Project-Id-Version: ostavrin\\n"\n'
                  '"Language: \\n"\n'
                  '"MIME-Version: 1.0\\n"\n'
                  '"Content-Type: text/plain; charset=UTF-8\\n"\n'
                  '"Content-Transfer-Encoding: 8bit\\n"\n')
        for line, ident, english, notes in entries(header):
            pot.write("\n")
            for note in notes:
                pot.write(f"#. {note}\n")
            pot.write(f"#: src/core/texts.h:{line}\n")
            if "{" in english:
                pot.write("#, python-brace-format\n")
            pot.write(f'msgctxt "{ident}"\n')
            pot.write("msgid " + po_string(english) + "\n")
            pot.write('msgstr ""\n')
        for block in extracted:
            pot.write("\n" + block + "\n")


if __name__ == "__main__":
    main()
