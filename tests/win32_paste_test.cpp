// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// A paste into a duration box on Win32 keeps one line, by the core's rule.

#include "win32/single_line_edit.h"
#include "win32/unicode.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstring>
#include <string>

namespace ostavrin::testing {
namespace {

void putOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

std::wstring textOf(HWND edit) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), int(text.size()))));
    return text;
}

TEST(Paste, KeepsWhatComesBeforeTheFirstLineBreak) {
    // With no screen to be shown on: a message-only window.
    HWND edit = CreateWindowExW(0, WC_EDITW, L"3000", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 100, 20,
                                HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    win32::keepOnOneLine(edit);
    const struct {
        const wchar_t* pasted;
        const wchar_t* kept;
    } rows[] = {
        {L"250\n", L"250"},
        {L"250\r\n7", L"250"},
        {L"12\u20283", L"12"}, // a line separator, which the edit itself would keep
    };
    for (const auto& row : rows) {
        putOnClipboard(edit, row.pasted);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, WM_PASTE, 0, 0);
        EXPECT_EQ(textOf(edit), row.kept) << win32::toUtf8(row.pasted);
    }
    DestroyWindow(edit);
}

} // namespace
} // namespace ostavrin::testing
