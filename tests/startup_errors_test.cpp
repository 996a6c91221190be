// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Why the toolkit could not start, from what it said: the messages are the
// toolkit's own, word for word.

#include "qt/startup_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ostavrin::qt::startupFailure;

namespace {

const std::string NoPlatform =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: offscreen, xcb.\n";

std::string missing(const std::string& plugin) {
    return startupFailure(
        {{"default", "Could not find the Qt platform plugin \"" + plugin + "\" in \"\""}},
        NoPlatform);
}

} // namespace

// Each plugin with the Debian 12 package that installs its file.
TEST(StartupErrors, AMissingPluginNamesThePackageThatBringsIt) {
    const struct {
        const char* plugin;
        const char* package;
    } rows[] = {
        {"wayland", "qt6-wayland"},      {"wayland-egl", "qt6-wayland"},
        {"xcb", "libqt6gui6"},           {"offscreen", "libqt6gui6"},
        {"minimal", "libqt6gui6"},       {"linuxfb", "libqt6gui6"},
        {"vkkhrdisplay", "libqt6gui6"},  {"eglfs", "libqt6opengl6"},
        {"minimalegl", "libqt6opengl6"}, {"vnc", "qt6-qpa-plugins"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(missing(row.plugin), std::string("the Qt platform plugin '") + row.plugin +
                                           "' is not installed; install the Debian package " +
                                           row.package);
}

TEST(StartupErrors, APluginNoPackageBringsIsNamedWithThoseInstalled) {
    EXPECT_EQ(
        missing("wayland-xcomposite-egl"),
        "there is no Qt platform plugin 'wayland-xcomposite-egl' (installed: offscreen, xcb)");
}

TEST(StartupErrors, AMessageNoTableKnowsIsPassedOnAsItStands) {
    EXPECT_EQ(startupFailure({{"default", "something else"}},
                             "qt.qpa.something: the frobnicator is out of order\n"),
              "qt.qpa.something: the frobnicator is out of order");
    EXPECT_EQ(startupFailure({}, "Unrecognised failure\r\n"), "Unrecognised failure");
}
