# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
"""Reads a gettext .po file: its entries, each with the line it starts on."""
import re
from dataclasses import dataclass, field


@dataclass
class Entry:
    line: int
    context: str = ""
    msgid: str = ""
    msgstr: str = ""
    flags: set = field(default_factory=set)


def _unquoted(text):
    out, at = [], 0
    while at < len(text):
        c = text[at]
        if c == "\\":
            e = text[at + 1]
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(e, "\\" + e))
            at += 2
        else:
            out.append(c)
            at += 1
    return "".join(out)


def entries(path):
    """The file's entries but its header and obsolete ones, in order."""
    found, entry, part = [], None, None
    with open(path, encoding="utf-8") as lines:
        for number, raw in enumerate(lines, 1):
            line = raw.strip()
            if not line or line.startswith("#~"):
                continue
            if line.startswith("#,"):
                if entry is None or part is not None:
                    entry = Entry(number)
                    found.append(entry)
                    part = None
                entry.flags |= {f.strip() for f in line[2:].split(",")}
                continue
            if line.startswith("#"):
                continue
            keyword = re.match(r'(msgctxt|msgid|msgstr)\s+"(.*)"$', line)
            if keyword:
                if keyword.group(1) in ("msgctxt", "msgid") and (
                        entry is None or part == "msgstr"):
                    entry = Entry(number)
                    found.append(entry)
                part = keyword.group(1)
                text = keyword.group(2)
            elif line.startswith('"') and line.endswith('"') and part:
                text = line[1:-1]
            else:
                raise ValueError(f"{path}:{number}: cannot read this line")
            attribute = {"msgctxt": "context", "msgid": "msgid", "msgstr": "msgstr"}[part]
            setattr(entry, attribute, getattr(entry, attribute) + _unquoted(text))
    return [e for e in found if e.msgid or e.context]


PLACEHOLDER = re.compile(r"\{(\w+)\}")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))
