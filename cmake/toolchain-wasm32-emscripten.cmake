# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT
#
# Compiles to WebAssembly with Debian's emscripten, whose own toolchain file
# does the work. Programs built for node (the tests, the page generator) run
# under node with its fetch() turned off: emscripten's loader would use
# fetch() to read the wasm file and fail on a file name. NODE_PATH lets a
# node newer than Debian's find the modules emscripten's optimiser needs.
set(OSTAVRIN_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Where emscripten is installed")
find_program(OSTAVRIN_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${OSTAVRIN_NODE};--no-experimental-fetch"
    CACHE STRING "How the programs built for node are run")
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# The core reports a run-time error by throwing it, and catching it needs
# emscripten's exception support (-fexceptions: the libraries for wasm's own
# exceptions are not among those Debian builds).
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)
include(${OSTAVRIN_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
