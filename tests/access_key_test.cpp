// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The caption's access key: marked for the toolkit, read back without the mark.

#include "core/access_key.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ostavrin::testing {
namespace {

TEST(AccessKey, TheCaptionMarksItsAccessKey) {
    EXPECT_EQ(window::withAccessKey("Start Timer"), "&Start Timer");
    EXPECT_EQ(window::withAccessKey("Stop Timer"), "&Stop Timer");
    EXPECT_EQ(window::withAccessKey("R&D Stop"), "R&&D &Stop");
    // Read back as a screen reader reads it: without the mark, the key apart.
    const auto read = [](std::string_view marked) {
        const window::ReadCaption caption = window::readCaption(marked);
        return caption.text + "|" + caption.key;
    };
    EXPECT_EQ(read("R&&D &Stop"), "R&D Stop|S");
    EXPECT_EQ(read("&stop"), "stop|S");
    EXPECT_EQ(read("&\u00C9t&e"), "\u00C9te|\u00C9");
    EXPECT_EQ(read("no key&"), "no key&|");
}

} // namespace
} // namespace ostavrin::testing
