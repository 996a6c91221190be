# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 compilers
# (g++-mingw-w64-i686).
set(OSTAVRIN_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
