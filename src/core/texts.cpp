// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "texts.h"

namespace ostavrin::texts {

std::string fill(std::string_view text, std::span<const Value> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            filled += text.substr(at);
            break;
        }
        filled += text.substr(at, open - at);
        const std::size_t close = text.find('}', open);
        const Value* value = nullptr;
        // The loop runs through all the values, so of two with the same name the later one is
        // used.
        if (close != std::string_view::npos)
            for (const Value& candidate : values)
                if (text.substr(open + 1, close - open - 1) == candidate.name)
                    value = &candidate;
        // With no closing brace or no value of that name, only the brace is copied and the scan
        // resumes right after it: in "{a{phase}" the inner placeholder is still found.
        if (value == nullptr) {
            filled += '{';
            at = open + 1;
            continue;
        }
        filled += value->text;
        at = close + 1;
    }
    return filled;
}

} // namespace ostavrin::texts
