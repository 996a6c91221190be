// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Writes one of the site's files from its template, run under node while the
// site is built: each @NAME@ of the template becomes its value.
// The texts are in English, or in the language LANGUAGE names.
//   usage: site_page TEMPLATE OUTPUT [LANGUAGE]
#include "core/lamp_group.h"
#include "core/language.h"
#include "core/layout.h"
#include "core/texts.h"
#include "core/version.h"
#include "core/zoom.h"
#include "page_markup.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Appends the whole file to `text`. Binary mode keeps the template's line endings as they are. On
// a read error `text` may already hold the part read before it.
bool readFile(const char* path, std::string& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    // fread gives 0 both at the end of the file and on an error. Only ferror tells the two apart,
    // and it must be asked before the file is closed.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

bool writeFile(const char* path, const std::string& text) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered bytes may reach the disk only in fclose, so its result counts too. It stands first
    // in the condition so that the file is closed even after a short write.
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv) {
    // argc counts the program itself, so two or three arguments pass. The exit code is 2 for wrong
    // usage and 1 for a file that cannot be read or written.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: site_page TEMPLATE OUTPUT [LANGUAGE]\n");
        return 2;
    }
    // Must come before the values below are built, as they read the chosen language.
    if (argc == 4)
        ostavrin::texts::chooseLanguage(std::vector<std::string>{argv[3]});
    std::string text;
    if (!readFile(argv[1], text)) {
        std::fprintf(stderr, "site_page: cannot read %s\n", argv[1]);
        return 1;
    }
    using namespace ostavrin;
    // The manifest is JSON; the other templates are HTML or script.
    const bool json = std::string_view(argv[1]).ends_with(".webmanifest.in");
    const std::string caption(window::Form1Window.caption);
    // Values go into the template exactly as they stand here, so a text that needs escaping is
    // escaped in its row. The form is markup already and must not be escaped again.
    const std::pair<std::string, std::string> values[] = {
        {"@CAPTION@", json ? web::jsonString(caption) : web::escaped(caption)},
        {"@DESCRIPTION@", json ? web::jsonString(texts::ApplicationSummary)
                               : web::escaped(texts::ApplicationSummary)},
        {"@LANGUAGE@", std::string(texts::language().tag)},
        {"@DIRECTION@", texts::language().rightToLeft ? "rtl" : "ltr"},
        {"@NAME@", std::string(window::ApplicationName)},
        {"@VERSION@", std::string(window::ApplicationVersion)},
        {"@FORM@", web::formMarkup()},
        {"@RING_WIDTH@", std::to_string(window::FocusRingWidth)},
        {"@RING_GAP@", std::to_string(window::FocusRingGap)},
        {"@FORM_WIDTH@", std::to_string(window::toPixels(window::Form1Window.clientWidth))},
        {"@FORM_HEIGHT@", std::to_string(window::toPixels(window::Form1Window.clientHeight))},
        {"@THEME_COLOR@", web::ThemeColour},
        {"@FINGER_HEIGHT@", std::to_string(web::FingerHeight)},
        {"@FONT_POINTS@", std::to_string(int(window::DefaultFontPoints))},
    };
    // The search goes on behind the value just put in, so a value that holds its own name is not
    // expanded endlessly: with the name found at 10 and a value 8 long, it resumes at 18. The
    // closing @ keeps @FORM@ from matching the start of @FORM_WIDTH@. A name with no row here
    // stays in the output.
    for (const auto& [name, value] : values)
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    if (!writeFile(argv[2], text)) {
        std::fprintf(stderr, "site_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
