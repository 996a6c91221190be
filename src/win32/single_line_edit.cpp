// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "single_line_edit.h"
#include "win32/core_names.h"

#include "common_controls.h"
#include "unicode.h"

#include "core/single_line.h"

#include <string>

namespace ostavrin::win32 {

namespace {

// Passes a paste into an edit control through the core's one-line rule before it reaches the text.
// keepOnOneLine installs the subclass procedure; on WM_PASTE that reads the clipboard, cuts the
// text as UTF-8 and puts what is kept in place of the selection. When the clipboard gives no text
// or memory runs out, the edit's own paste runs instead.
constexpr UINT_PTR OneLineSubclassId = 0x4f4c;

// The clipboard's text, if it holds any.
bool clipboardText(HWND owner, std::wstring& text) noexcept {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return false;
    bool read = false;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            try {
                // The clipboard keeps ownership of the data, so it is copied, up to its
                // terminating null, while still locked.
                text = chars;
                read = true;
            } catch (...) {
                // Out of memory: the edit pastes as it would.
            }
            GlobalUnlock(data);
        }
    CloseClipboard();
    return read;
}

LRESULT CALLBACK oneLine(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                         DWORD_PTR) noexcept {
    switch (message) {
    case WM_NCDESTROY:
        removeWindowSubclass(edit, oneLine, id);
        return defSubclassProc(edit, message, wParam, lParam);
    case WM_PASTE: {
        std::wstring pasted;
        // A read-only edit keeps its own handling: EM_REPLACESEL would change its text all the
        // same.
        if ((GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) != 0 || !clipboardText(edit, pasted))
            return defSubclassProc(edit, message, wParam, lParam);
        try {
            const std::string text = toUtf8(pasted);
            const window::EditedLine kept = window::keptOnOneLine(text, text.size());
            // TRUE lets the user undo the paste.
            SendMessageW(edit, EM_REPLACESEL, TRUE,
                         reinterpret_cast<LPARAM>(toUtf16(kept.text).c_str()));
            return 0;
        } catch (...) {
            return defSubclassProc(edit, message, wParam, lParam);
        }
    }
    default:
        return defSubclassProc(edit, message, wParam, lParam);
    }
}

} // namespace

void keepOnOneLine(HWND edit) noexcept {
    setWindowSubclass(edit, oneLine, OneLineSubclassId, 0);
}

} // namespace ostavrin::win32
