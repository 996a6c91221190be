// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

// The translations built into the program: one catalogue a language,
// generated from po/*.po (tools/po_table.py) when the program is built.
namespace ostavrin::texts {

// One translation: the text's identifier, or the identifier and a phase for
// a sentence of that phase's own ("StatusRunning.green"), and its text.
struct Entry {
    std::string_view key;
    std::string_view text;
};

struct Catalogue {
    std::string_view tag;           // "de", "pt-BR"
    std::span<const Entry> entries; // sorted by key
};

std::span<const Catalogue> catalogues();

} // namespace ostavrin::texts
