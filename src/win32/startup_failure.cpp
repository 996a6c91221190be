// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "startup_failure.h"
#include "win32/core_names.h"

#include "unicode.h"
#include "win32_api.h"

#include "core/texts.h"

#include <memory>
#include <string_view>
#include <system_error>

namespace ostavrin::win32 {

namespace {
// Turns an error into words for the user. startupFailureText takes a system error apart into the
// program's own words and the code, has systemMessage describe the code, and fills a text with
// both; any other exception is reported by its what() alone. LocalFreer releases the buffer that
// the system allocates for a description.
struct LocalFreer {
    void operator()(wchar_t* text) const noexcept { LocalFree(text); }
};
} // namespace

std::wstring systemMessage(unsigned long code) {
    wchar_t* buffer = nullptr;
    // Given ALLOCATE_BUFFER, the call takes the address of the pointer in place of a buffer.
    // Inserts are ignored because no arguments are passed for them.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    const std::unique_ptr<wchar_t, LocalFreer> owned(buffer);
    if (length == 0 || buffer == nullptr)
        return toUtf16(texts::fill(texts::SystemErrorNumber, {{"code", std::to_string(code)}}));
    std::wstring text(buffer, length);
    // For text that is all blanks the search gives npos, and npos + 1 is 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(L" \t\r\n") + 1);
    return text;
}

std::wstring startupFailureText(const std::exception& error) {
    const std::string_view what = error.what();
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    if (systemError == nullptr || systemError->code().category() != std::system_category())
        return toUtf16(texts::fill(texts::CannotStart, {{"reason", what}}));
    // The program's own words come first, then ": " and the system's.
    const std::string ansi = systemError->code().message();
    std::string_view own = what;
    // "Making the window: Access denied" loses "Access denied", then ": ", leaving "Making the
    // window" as the step.
    if (own.ends_with(ansi))
        own.remove_suffix(ansi.size());
    if (own.ends_with(": "))
        own.remove_suffix(2);
    const std::string system =
        toUtf8(systemMessage(static_cast<unsigned long>(systemError->code().value())));
    if (own.empty())
        return toUtf16(texts::fill(texts::CannotStart, {{"reason", system}}));
    return toUtf16(texts::fill(texts::CannotStartStep, {{"step", own}, {"reason", system}}));
}

} // namespace ostavrin::win32
