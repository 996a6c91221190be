// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// What the Wine probes share: an accessible object's own child id, a UTF-8
// line on standard output, and a text property read whole.

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

VARIANT self() {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

void print(const std::wstring& line) {
    std::printf("%s\n", utf8(line).c_str());
    std::fflush(stdout);
}

// A text property: "" when there is none.
template <typename Getter> std::wstring text(Getter get) {
    BSTR value = nullptr;
    std::wstring out;
    if (SUCCEEDED(get(&value)) && value != nullptr)
        out.assign(value, SysStringLen(value));
    SysFreeString(value);
    return out;
}

} // namespace
