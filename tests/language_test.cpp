// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "core/access_key.h"
#include "core/language.h"
#include "core/layout.h"
#include "core/session.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using ostavrin::texts::chooseLanguage;
using ostavrin::texts::Language;

// Each test leaves the program speaking English, as the others expect.
class LanguageTest : public ::testing::Test {
  protected:
    void TearDown() override { chooseLanguage({}); }
    static Language choose(std::vector<std::string> preferences) {
        return chooseLanguage(preferences);
    }
};

TEST_F(LanguageTest, TheFirstLanguageWithACatalogueIsChosenByTagRegionThenLanguage) {
    const struct {
        std::vector<std::string> preferences;
        std::string tag;
        bool rightToLeft;
    } cases[] = {
        {{}, "en", false},
        {{"de"}, "de", false},
        {{"de_DE.UTF-8"}, "de", false},
        {{"de-AT"}, "de", false},
        {{"pt_BR.UTF-8"}, "pt-BR", false},
        {{"pt-br"}, "pt-BR", false},
        {{"ar_EG.UTF-8"}, "ar", true},
        {{"ar"}, "ar", true},
        {{"zh-Hans-CN"}, "zh-CN", false},
        {{"zh_CN.UTF-8"}, "zh-CN", false},
        {{"ja_JP.UTF-8"}, "ja", false},
        {{"en_XA"}, "en-XA", false},
        // A language without a catalogue gives way to the next one; English
        // stops the search, as C and POSIX do.
        {{"sv_SE", "fr_FR"}, "fr", false},
        {{"en_GB", "de"}, "en", false},
        {{"C", "de"}, "en", false},
        {{"POSIX"}, "en", false},
        {{"", "es_MX.UTF-8"}, "es", false},
        {{"pt_PT", "de"}, "de", false},
        {{"zh_TW"}, "en", false},
        {{"tlh"}, "en", false},
    };
    for (const auto& each : cases) {
        const Language chosen = choose(each.preferences);
        EXPECT_EQ(chosen.tag, each.tag) << (each.preferences.empty() ? "" : each.preferences[0]);
        EXPECT_EQ(chosen.rightToLeft, each.rightToLeft) << each.tag;
        EXPECT_EQ(ostavrin::texts::language().tag, each.tag);
    }
}

TEST_F(LanguageTest, PosixOrderIsLanguageThenTheFirstOfLcAllLcMessagesAndLang) {
    using Environment = std::map<std::string, std::string>;
    const struct {
        Environment variables;
        std::vector<std::string> preferences;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
        {{{"LANGUAGE", "ja:pt_BR"}, {"LANG", "de_DE.UTF-8"}}, {"ja", "pt_BR", "de_DE.UTF-8"}},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, {"de", "C.UTF-8"}},
        {{{"LANGUAGE", "de"}}, {"de"}},
        {{{"LANGUAGE", "::de:"}, {"LC_ALL", ""}, {"LANG", "ar_EG"}}, {"de", "ar_EG"}},
        // The C locale asks for English, whatever LANGUAGE says.
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, {"C"}},
        {{{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, {"POSIX"}},
    };
    for (const auto& each : cases) {
        const auto variable = [&](const char* name) -> const char* {
            const auto found = each.variables.find(name);
            return found == each.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(ostavrin::texts::posixPreferences(variable), each.preferences);
    }
}

TEST_F(LanguageTest, TextsReadInTheChosenLanguageAndInEnglishAgain) {
    using ostavrin::window::accessibleName;
    using ostavrin::window::Form1Window;
    using ostavrin::window::LayoutTable;
    const auto& picture1 = LayoutTable[7];
    const auto& text2 = LayoutTable[3];
    choose({"de"});
    EXPECT_EQ(std::string_view(Form1Window.caption), "Brannoks Ampel");
    // German gives the lamps whole names of their own, the boxes a sentence
    // with the phase's name in it.
    EXPECT_EQ(accessibleName(picture1), "Grüne Lampe");
    EXPECT_EQ(accessibleName(text2), "Dauer für Gelb (ms)");
    choose({"en"});
    EXPECT_EQ(std::string_view(Form1Window.caption), "Brannok's Stoplight");
    EXPECT_EQ(accessibleName(picture1), "Green lamp");
    EXPECT_EQ(accessibleName(text2), "Yellow duration (ms)");
}

// The press key is S in every language: a caption marks its first S, else
// its first s, else shows the key after it, as Windows marks such captions.
TEST(TranslatedCaption, MarksTheSameKeyInEveryLanguage) {
    using ostavrin::window::withAccessKey;
    const struct {
        const char* caption;
        const char* marked;
    } cases[] = {
        {"Start Timer", "&Start Timer"},
        {"Timer starten", "Timer &starten"},
        {"Timer stoppen", "Timer &stoppen"},
        {"Démarrer", "Démarrer (&S)"},
        {"Iniciar", "Iniciar (&S)"},
        {"\u958B\u59CB", "\u958B\u59CB(&S)"},                                     // 開始
        {"\u062A\u0634\u063A\u064A\u0644", "\u062A\u0634\u063A\u064A\u0644(&S)"}, // تشغيل
        {"R&D", "R&&D (&S)"},
        {"", "(&S)"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(withAccessKey(each.caption), each.marked) << each.caption;
}

} // namespace
