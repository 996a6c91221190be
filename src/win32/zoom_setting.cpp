// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "zoom_setting.h"

#include "core/zoom.h"
#include "win32_api.h"

#include <optional>
#include <string>

namespace ostavrin::runtime {

namespace {
constexpr const wchar_t* Key = L"Software\\Ostavrin";
constexpr const wchar_t* Value = L"Zoom";
constexpr const wchar_t* Section = L"Ostavrin";

// The portable copy's settings file, Ostavrin.ini beside Ostavrin.exe, if
// it is there.
std::optional<std::wstring> portableSettings() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // cut short: read it again into more room
    }
    const std::size_t folder = path.find_last_of(L"\\/");
    path.replace(folder == std::wstring::npos ? 0 : folder + 1, std::wstring::npos,
                 L"Ostavrin.ini");
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return path;
}
} // namespace

int readZoomSetting() noexcept {
    try {
        if (const auto file = portableSettings())
            return window::storedZoom(
                GetPrivateProfileIntW(Section, Value, window::NoZoom, file->c_str()));
    } catch (...) { // out of memory for a path: as if none were kept
        return window::NoZoom;
    }
    DWORD percent = 0;
    DWORD size = sizeof percent;
    if (RegGetValueW(HKEY_CURRENT_USER, Key, Value, RRF_RT_REG_DWORD, nullptr, &percent, &size) !=
        ERROR_SUCCESS)
        return window::NoZoom;
    return window::storedZoom(percent);
}

void writeZoomSetting(int percent) noexcept {
    // A zoom that cannot be kept (a read-only folder or registry) is simply
    // not kept: the window is zoomed all the same.
    try {
        if (const auto file = portableSettings()) {
            WritePrivateProfileStringW(Section, Value, std::to_wstring(percent).c_str(),
                                       file->c_str());
            return;
        }
    } catch (...) {
        return;
    }
    const auto value = static_cast<DWORD>(percent);
    RegSetKeyValueW(HKEY_CURRENT_USER, Key, Value, REG_DWORD, &value, sizeof value);
}

} // namespace ostavrin::runtime
