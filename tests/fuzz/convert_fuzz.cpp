// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// libFuzzer target: the duration conversion against the reference reading.
// Any difference, in value or in the kind of error, stops the fuzzer.

#include "core/convert.h"
#include "core/runtime_error.h"
#include "reference_conversion.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

ostavrin::reference::Result programResult(const std::string& text) {
    using ostavrin::reference::Failure;
    try {
        return ostavrin::runtime::textToInt32(text);
    } catch (const ostavrin::runtime::RuntimeError& error) {
        // The refused character the report names must lie in the text.
        if (error.refusedAt() && *error.refusedAt() >= text.size()) {
            std::fprintf(stderr, "refused character past the end of a %zu-byte input\n",
                         text.size());
            std::abort();
        }
        return error.kind() == ostavrin::runtime::ErrorKind::Overflow ? Failure::OutOfRange
                                                                      : Failure::NotANumber;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = ostavrin::reference::convert(text);
    const auto got = programResult(text);
    if (expected != got) {
        std::fprintf(stderr, "conversion differs from the reference for a %zu-byte input\n", size);
        std::abort();
    }
    return 0;
}
