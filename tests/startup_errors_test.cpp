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

// The closing message shared by most cases below. Its list of plugins is the only place
// "offscreen, xcb" can come from in an expected text, so changing it here changes what the
// "installed:" part must say.
const std::string NoPlatform =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: offscreen, xcb.\n";

// The plugin's name reaches startupFailure only inside the quoted log message, so each result
// built on this also checks that the name is read out of that sentence.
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
    // The "xcb" and "offscreen" rows expect "not installed" although NoPlatform lists both as
    // available: the "Could not find" message outweighs the list.
    for (const auto& row : rows)
        EXPECT_EQ(missing(row.plugin), std::string("the Qt platform plugin '") + row.plugin +
                                           "' is not installed; install the Debian package " +
                                           row.package);
}

TEST(StartupErrors, APluginNoPackageBringsIsNamedWithThoseInstalled) {
    // With no package to name, the answer gives no install advice and shows the list from
    // NoPlatform instead, without its full stop.
    EXPECT_EQ(
        missing("wayland-xcomposite-egl"),
        "there is no Qt platform plugin 'wayland-xcomposite-egl' (installed: offscreen, xcb)");
}

TEST(StartupErrors, AMessageNoTableKnowsIsPassedOnAsItStands) {
    // The closing text is what gets passed on, not the logged "something else", and its final
    // newline is dropped.
    EXPECT_EQ(startupFailure({{"default", "something else"}},
                             "qt.qpa.something: the frobnicator is out of order\n"),
              "qt.qpa.something: the frobnicator is out of order");
    // An empty log is accepted, and a "\r\n" ending is dropped whole.
    EXPECT_EQ(startupFailure({}, "Unrecognised failure\r\n"), "Unrecognised failure");
}

// Qt 6.5 and later add a hint about the cursor library whenever the X11
// plugin did not start; it is the cause only when the plugin said nothing.
TEST(StartupErrors, TheCursorLibraryIsNamedWhenThePluginSaidNothing) {
    const std::string hint =
        "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.";
    // Unlike the message in missing(), this one says the file was found, so the answer must not
    // call the plugin itself uninstalled.
    const std::string notLoaded =
        "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";
    // Nothing is logged under "qt.qpa.xcb" here, which leaves the hint as the only cause to
    // report.
    EXPECT_EQ(startupFailure({{"qt.qpa.plugin", hint}, {"default", notLoaded}}, NoPlatform),
              "the Qt platform plugin 'xcb' needs libxcb-cursor0, which is not installed; install "
              "the Debian package libxcb-cursor0");
    // The plugin's own complaint now outranks the same hint. The third argument is the display
    // name that the answer attributes to -display.
    EXPECT_EQ(startupFailure({{"qt.qpa.xcb", "could not connect to display :9"},
                              {"qt.qpa.plugin", hint},
                              {"default", notLoaded}},
                             NoPlatform, std::string(":9")),
              "cannot open the X display ':9' given by -display; start it from a desktop session");
    // Even a complaint that is not recognised outranks the hint: it is quoted as it stands after
    // the plugin's name.
    EXPECT_EQ(startupFailure({{"qt.qpa.xcb", "the frobnicator is out of order"},
                              {"qt.qpa.plugin", hint},
                              {"default", notLoaded}},
                             NoPlatform),
              "the Qt platform plugin 'xcb' could not start: the frobnicator is out of order");
}
