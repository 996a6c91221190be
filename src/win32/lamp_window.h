// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/controls.h"
#include "core/lamp_group.h"
#include "win32/core_names.h"
#include "win32_api.h"

#include <span>

namespace ostavrin::win32 {

// A picture box as a small window class of its own: a plain rectangle of its
// background colour, with no border and nothing drawn into it. It takes the
// focus by click and by Tab (give it WS_TABSTOP); a disabled one takes none.
// When it gets the focus it tells its parent with a WM_COMMAND carrying its
// control id and LampGotFocus.
inline constexpr const wchar_t* LampClassName = L"OstavrinPictureBox";
// Every standard control's WM_COMMAND notification (BN_, EN_, LBN_, CBN_,
// STN_ codes) is below 0x1000, and 0 and 1 mean a menu and an accelerator:
// this one cannot be mistaken for any of them (0x0100 would be EN_SETFOCUS).
inline constexpr WORD LampGotFocus = 0x8F01;

// Registers the class for this module; safe to call more than once.
void registerLampClass(HINSTANCE instance);

// Sets the colour the lamp shows (0x00BBGGRR, as a COLORREF). It is drawn
// by paintLampsNow, which the message loop calls after each step; what the
// system asks to be painted again is painted as it asks.
void setLampColour(HWND lamp, Colour colour);

// Makes `housing` the housing of `lamps`. The
// housing draws the focus ring around the one of them that has the focus.
void holdLamps(HWND housing, std::span<const HWND> lamps);

// Focus cues, the ring the housing draws around the focused lamp: shown
// always where the system's keyboard-cue setting says so, otherwise as the
// window session has them.
void showFocusCues(HWND window, bool shown);
// Removes what showFocusCues left on the window; before it is destroyed.
void forgetFocusCues(HWND window);

// Draws the lamps of `window` if one of them changed since they were last
// drawn: the lamps' column off the screen, then copied to the window in one
// piece, so that the lamps a phase change turns off and on reach the screen
// together. Asks nothing of the window system when nothing changed.
void paintLampsNow(HWND window) noexcept;

} // namespace ostavrin::win32
