// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

// The window's zoom, in percent, kept for the next start. A portable copy
// (the zip's, which carries Ostavrin.ini beside Ostavrin.exe) keeps it in
// that file, value Zoom of section [Ostavrin], and so writes nothing outside
// its folder. An installed copy, whose folder under Program Files the user
// cannot write, keeps it in the user's part of the registry:
// HKEY_CURRENT_USER\Software\Ostavrin, value Zoom (a DWORD), which the
// installer removes when it uninstalls the program.
namespace ostavrin::runtime {

// The zoom kept, as a step of ZoomSteps; 100 when none is kept or it is no step.
int readZoomSetting() noexcept;
void writeZoomSetting(int percent) noexcept;

} // namespace ostavrin::runtime
