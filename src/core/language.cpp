// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "language.h"

#include "catalogue.h"
#include "texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace ostavrin::texts {

namespace {

// Null stands for English. Otherwise it points into what catalogues() spans, which has to stay in
// place while texts are read.
const Catalogue* chosen = nullptr;

// The languages written from right to left, by their primary subtag.
constexpr std::array<std::string_view, 10> RightToLeft = {"ar", "ckb", "dv", "fa", "he",
                                                          "ps", "sd",  "ug", "ur", "yi"};

// "pt_BR.UTF-8", "pt-br", "pt_BR@euro" as "pt-BR"; "zh-Hans" as "zh-CN",
// the one Chinese the program has.
std::string tagOf(std::string_view name) {
    // find gives npos for a mark that is absent, so the smaller result is the first mark present;
    // with neither, substr keeps the whole name.
    name = name.substr(0, std::min(name.find('.'), name.find('@')));
    std::string tag;
    bool region = false;
    for (const char c : name) {
        if (c == '_' || c == '-') {
            tag += '-';
            region = true;
        } else {
            // toupper and tolower are undefined for negative values, which a plain char may hold.
            const auto u = static_cast<unsigned char>(c);
            tag += static_cast<char>(region ? std::toupper(u) : std::tolower(u));
        }
    }
    // Everything after the first separator is in capitals by now, so "zh_Hans_CN" arrives as
    // "zh-HANS-CN".
    if (tag == "zh-HANS" || tag == "zh-SG" || tag.starts_with("zh-HANS-"))
        return "zh-CN";
    return tag;
}

const Catalogue* catalogueOf(std::string_view tag) {
    for (const Catalogue& catalogue : catalogues())
        if (catalogue.tag == tag)
            return &catalogue;
    return nullptr;
}

bool isEnglish(std::string_view tag) {
    // A regional English with a catalogue of its own is not plain English here, so the search can
    // still find it. "C" has been lowered to "c" by tagOf.
    return tag == "en" || tag.starts_with("en-") ? catalogueOf(tag) == nullptr
                                                 : tag == "c" || tag == "posix";
}

bool writtenRightToLeft(std::string_view tag) {
    const std::string_view primary = tag.substr(0, tag.find('-'));
    return std::find(RightToLeft.begin(), RightToLeft.end(), primary) != RightToLeft.end();
}

} // namespace

Language chooseLanguage(std::span<const std::string> preferences) {
    // Forgets an earlier choice, so that a list that stops at English or matches nothing ends in
    // English.
    chosen = nullptr;
    for (const std::string& preference : preferences) {
        const std::string tag = tagOf(preference);
        if (tag.empty())
            continue;
        if (isEnglish(tag))
            break;
        if ((chosen = catalogueOf(tag)) != nullptr)
            break;
        // "de-AT" falls back to "de" before the next preference is tried.
        if ((chosen = catalogueOf(tag.substr(0, tag.find('-')))) != nullptr)
            break;
    }
    return language();
}

Language language() {
    if (chosen == nullptr)
        return {"en", false};
    return {chosen->tag, writtenRightToLeft(chosen->tag)};
}

std::vector<std::string> posixPreferences(const std::function<const char*(const char*)>& variable) {
    const auto set = [&](const char* name) -> std::optional<std::string> {
        const char* value = variable(name);
        // An empty variable counts as unset: an empty LC_ALL does not hide LANG.
        if (value == nullptr || *value == '\0')
            return std::nullopt;
        return std::string(value);
    };
    std::optional<std::string> locale = set("LC_ALL");
    if (!locale)
        locale = set("LC_MESSAGES");
    if (!locale)
        locale = set("LANG");
    std::vector<std::string> preferences;
    if (locale == "C" || locale == "POSIX")
        return {*locale};
    // Empty items are skipped. With "de:fr", `at` goes 0, 3, 6 and the loop ends, as 6 is past the
    // size of 5.
    if (const std::optional<std::string> list = set("LANGUAGE"))
        for (std::size_t at = 0; at <= list->size();) {
            const std::size_t end = std::min(list->find(':', at), list->size());
            if (end > at)
                preferences.push_back(list->substr(at, end - at));
            at = end + 1;
        }
    if (locale)
        preferences.push_back(*locale);
    return preferences;
}

namespace {

// The chosen catalogue's translation under `key`, if it has one.
std::optional<std::string_view> translation(std::string_view key) {
    if (chosen == nullptr)
        return std::nullopt;
    // The binary search relies on the entries being sorted by key. It gives the first key not less
    // than the wanted one, which may be a different key, hence the test for equality below.
    const auto found = std::lower_bound(
        chosen->entries.begin(), chosen->entries.end(), key,
        [](const Entry& entry, std::string_view wanted) { return entry.key < wanted; });
    if (found == chosen->entries.end() || found->key != key)
        return std::nullopt;
    return found->text;
}

} // namespace

// Where the chosen catalogue has no translation of a text, the text reads in
// English.
Text::operator std::string_view() const {
    return translation(id).value_or(english);
}

// Tries the phase's own sentence, then the general translation, then the English text. The view
// returned points into the catalogue or the text, not into the local key.
std::string_view Text::forPhase(std::string_view phase) const {
    const std::string key = std::string(id) + '.' + std::string(phase);
    if (const auto own = translation(key))
        return *own;
    return *this;
}

} // namespace ostavrin::texts
