# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# What both MinGW-w64 toolchain files share; OSTAVRIN_MINGW_TRIPLET names
# the target ("i686-w64-mingw32" or "x86_64-w64-mingw32").
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${OSTAVRIN_MINGW_TRIPLET})

# The POSIX thread model: its C++ library has std::mutex, which GoogleTest
# needs. The program itself is single-threaded.
set(CMAKE_C_COMPILER ${OSTAVRIN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${OSTAVRIN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${OSTAVRIN_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${OSTAVRIN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program carries its own C++ runtime, so that it needs no DLL
# besides the system's own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run under Wine, in the project's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)
