// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "zoom_setting.h"
#include "win32/core_names.h"

#include "core/zoom.h"
#include "win32_api.h"

namespace ostavrin::win32 {

namespace {
constexpr const wchar_t* Key = L"Software\\Ostavrin";
constexpr const wchar_t* Value = L"Zoom";
} // namespace

int readZoomSetting() noexcept {
    DWORD percent = 0;
    DWORD size = sizeof percent;
    if (RegGetValueW(HKEY_CURRENT_USER, Key, Value, RRF_RT_REG_DWORD, nullptr, &percent, &size) !=
        ERROR_SUCCESS)
        return window::NoZoom;
    return window::storedZoom(percent);
}

void writeZoomSetting(int percent) noexcept {
    const auto value = static_cast<DWORD>(percent);
    // A zoom that cannot be kept is simply not kept: the window is zoomed all the same.
    RegSetKeyValueW(HKEY_CURRENT_USER, Key, Value, REG_DWORD, &value, sizeof value);
}

} // namespace ostavrin::win32
