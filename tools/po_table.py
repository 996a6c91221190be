#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
"""Writes the catalogues built into the program, as C++, from po/*.po.

Each .po file is one language, named by its file ("pt_BR.po" is "pt-BR").
An entry left empty or marked fuzzy is not taken: that text reads in English.
The pseudo-language "en-XA" is made from the template's English: accented
letters (all but S, the button's access key), each vowel doubled (some 40 %
longer), in brackets, so that a text
too long for its place shows before a translator meets it.

    po_table.py TEMPLATE.pot OUTPUT.cpp LANGUAGE.po...
"""
import os
import sys

# The build reads the tree and writes only into its own folder: no compiled
# po_file beside its source.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import po_file  # noqa: E402

# Each letter accented but S, the button's access key, which the captions
# mark as the English ones do.
ACCENTED = dict(zip("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRTUVWXYZ",
                    "àƀçđéƒĝĥîĵķĺɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŢÛṼŴẊÝŽ"))


def pseudo(english):
    """The English text in the pseudo-language; placeholders and options stay."""
    out, at = [], 0
    while at < len(english):
        c = english[at]
        if c == "{":
            end = english.find("}", at)
            if end > 0:
                out.append(english[at:end + 1])
                at = end + 1
                continue
        if c == "-" and (at == 0 or english[at - 1] in " [\n"):
            # An option ("--help") is typed as it stands.
            end = at
            while end < len(english) and english[end] not in " ],\n":
                end += 1
            out.append(english[at:end])
            at = end
            continue
        out.append(ACCENTED.get(c, c))
        if c in "aeiouAEIOU":
            out.append(ACCENTED[c.lower()])
        at += 1
    lines = "".join(out).split("\n")
    return "\n".join("[" + line + "]" if line else line for line in lines)


def literal(text):
    """A C++ string literal of the text's UTF-8, octal escapes beyond ASCII."""
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '"\\':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif 0x20 <= byte < 0x7F:
            out.append(c)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main():
    template, output, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
    # The program's texts have a context, the desktop entry's and metainfo's none.
    catalogues = [("en-XA", {e.context: pseudo(e.msgid) for e in po_file.entries(template)
                             if e.context and "." not in e.context})]
    for path in sorted(languages):
        tag = os.path.basename(path)[:-len(".po")].replace("_", "-")
        catalogues.append((tag, {e.context: e.msgstr for e in po_file.entries(path)
                                 if e.context and e.msgstr and "fuzzy" not in e.flags}))
    with open(output, "w", encoding="utf-8") as cpp:
        cpp.write("// Written by tools/po_table.py from po/*.po: do not edit.\n"
                  '#include "core/catalogue.h"\n\n#include <array>\n\n'
                  "namespace ostavrin::texts {\n\nnamespace {\n\n")
        for number, (tag, texts) in enumerate(catalogues):
            cpp.write(f"constexpr std::array<Entry, {len(texts)}> Language{number}{{{{\n")
            for key in sorted(texts):
                cpp.write(f"    {{{literal(key)}, {literal(texts[key])}}},\n")
            cpp.write("}};\n\n")
        cpp.write(f"constexpr std::array<Catalogue, {len(catalogues)}> All{{{{\n")
        for number, (tag, _) in enumerate(catalogues):
            cpp.write(f"    {{{literal(tag)}, Language{number}}},\n")
        cpp.write("}};\n\n} // namespace\n\n"
                  "std::span<const Catalogue> catalogues() {\n    return All;\n}\n\n"
                  "} // namespace ostavrin::texts\n")


if __name__ == "__main__":
    main()
