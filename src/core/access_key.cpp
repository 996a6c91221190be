// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "access_key.h"

#include "core/texts.h"

namespace ostavrin::window {

std::string withAccessKey(std::string_view caption) {
    std::string marked;
    bool done = false;
    // In another language the key is the same letter: the caption's first
    // one in either case, else, as Windows marks such a caption, after it in
    // brackets ("開始(S)", "Iniciar (S)").
    const bool upper = caption.find(PressKey) != std::string_view::npos;
    const char key = upper ? PressKey : static_cast<char>(PressKey - 'A' + 'a');
    for (const char c : caption) {
        if (c == '&')
            marked += '&'; // a literal ampersand
        else if (!done && c == key) {
            marked += '&';
            done = true;
        }
        marked += c;
    }
    if (!done) {
        // After a Latin word with a space; after other scripts' text as is.
        const bool latin = !caption.empty() && static_cast<unsigned char>(caption.back()) < 0x80;
        marked += std::string(latin ? " (&" : "(&") + PressKey + ')';
    }
    return marked;
}

std::optional<char> accessKey(const ControlRow& row) {
    if (row.kind == ControlKind::CommandButton)
        return PressKey;
    if (row.kind != ControlKind::TextBox || !row.phase)
        return std::nullopt;
    // The same letter in every language: the English name's initial.
    return signal::PhaseTable.at(*row.phase).title.english.front();
}

std::string accessKeyName(const ControlRow& row) {
    const std::optional<char> key = accessKey(row);
    return key ? texts::fill(texts::AccessKeyBinding, {{"key", std::string(1, *key)}})
               : std::string();
}

std::optional<signal::BoxIndex> boxReachedBy(char32_t typed) {
    if (typed >= U'a' && typed <= U'z')
        typed -= U'a' - U'A';
    // Only a through z were folded, so a key matches only if the title's initial is stored in
    // upper case. If two phases shared an initial, the earlier row would win.
    for (const ControlRow& row : LayoutTable)
        if (const auto key = accessKey(row);
            row.kind == ControlKind::TextBox && key && static_cast<char32_t>(*key) == typed)
            return signal::BoxIndex{*row.phase};
    return std::nullopt;
}

ReadCaption readCaption(std::string_view marked) {
    ReadCaption read;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        // An ampersand at the very end has nothing to mark and is read as text.
        if (marked[i] == '&' && i + 1 < marked.size()) {
            ++i;
            // Only the first mark sets the key; later single ampersands are just dropped.
            if (marked[i] != '&' && read.key.empty()) {
                // The whole character, however many bytes it takes.
                std::size_t end = i + 1;
                while (end < marked.size() &&
                       (static_cast<unsigned char>(marked[end]) & 0xC0) == 0x80)
                    ++end;
                read.key = marked.substr(i, end - i);
                if (read.key.size() == 1 && read.key[0] >= 'a' && read.key[0] <= 'z')
                    read.key[0] = static_cast<char>(read.key[0] - 'a' + 'A');
            }
        }
        // Adds one byte; the rest of a multi-byte character follows in the next turns.
        read.text += marked[i];
    }
    return read;
}

} // namespace ostavrin::window
