// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "startup_errors.h"
#include "qt/core_names.h"

#include "core/texts.h"
#include "core/version.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace ostavrin::qt {

namespace {

using texts::fill;

// What the toolkit says, word for word, when no platform plugin could start,
// and for each plugin it tried.
constexpr std::string_view NoPlatformStarted =
    "This application failed to start because no Qt platform plugin could be initialized";
constexpr std::string_view PluginsListed = "Available platform plugins are: ";
constexpr std::string_view PluginMissing = "Could not find the Qt platform plugin ";
constexpr std::string_view PluginFailed = "Could not load the Qt platform plugin ";
constexpr std::string_view XcbNoConnection = "could not connect to display";
constexpr std::string_view WaylandNoConnection = "Failed to create wl_display";
// Qt 6.5 and later, whenever the X11 plugin did not start, add: "From
// 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform
// plugin." The word before this is the library's Debian package. It is the
// cause only when the plugin itself said nothing: without that library the
// plugin is not even loaded.
constexpr std::string_view LibraryNeeded = " is needed to load the Qt ";

// The library such a hint names, by its Debian package.
std::optional<std::string> libraryNeeded(std::string_view why) {
    const std::size_t end = why.find(LibraryNeeded);
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = why.substr(0, end);
    // The last word before it (npos + 1 is 0: the whole text).
    const std::string_view library = before.substr(before.rfind(' ') + 1);
    if (library.empty() || !library.starts_with("lib"))
        return std::nullopt;
    return std::string(library);
}

// The Debian package that brings each platform plugin.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> PluginPackages{{
    {"wayland", "qt6-wayland"},
    {"wayland-egl", "qt6-wayland"},
    {"xcb", "libqt6gui6"},
    {"offscreen", "libqt6gui6"},
    {"minimal", "libqt6gui6"},
    {"linuxfb", "libqt6gui6"},
    {"vkkhrdisplay", "libqt6gui6"},
    {"eglfs", "libqt6opengl6"},
    {"minimalegl", "libqt6opengl6"},
    {"vnc", "qt6-qpa-plugins"},
}};

// What the toolkit says on a normal start that asks nothing of the user: it
// makes the runtime folder it falls back on itself.
constexpr std::array<std::string_view, 1> Chatter{
    "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ",
};

// Compares beginnings only, since the folder's name that ends the message differs between users.
bool isChatter(const QString& text) {
    return std::any_of(Chatter.begin(), Chatter.end(), [&](std::string_view lead) {
        return text.startsWith(QLatin1String(lead.data(), static_cast<qsizetype>(lead.size())));
    });
}

// Keeps an unset variable (nothing) apart from one set to an empty string, because
// xDisplayUnreachable words the two differently.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string environment(const char* name) {
    return variable(name).value_or(std::string());
}

// The quoted name that follows `lead` at the start of `text`.
std::optional<std::string> quotedAfter(std::string_view text, std::string_view lead) {
    // The length is checked before the character after the lead is read, so a message that ends
    // with the lead gives nothing. With PluginFailed as the lead, a message that goes on with
    // "xcb" in quotes gives xcb.
    if (!text.starts_with(lead) || text.size() <= lead.size() || text[lead.size()] != '"')
        return std::nullopt;
    text.remove_prefix(lead.size() + 1);
    const std::size_t end = text.find('"');
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(text.substr(0, end));
}

std::string installedPlugins(std::string_view fatal) {
    const std::size_t start = fatal.find(PluginsListed);
    if (start == std::string_view::npos)
        return {};
    std::string_view list = fatal.substr(start + PluginsListed.size());
    // The list ends at the first full stop or line end: "offscreen, xcb." gives "offscreen, xcb".
    // With neither in the text, the whole rest is kept.
    list = list.substr(0, list.find_first_of(".\n"));
    return std::string(list);
}

// A plugin in the package table gets the name of the package to install. For any other name the
// answer lists the plugins that the fatal message says are there, if it lists any.
std::string missingPlugin(const std::string& name, std::string_view fatal) {
    for (const auto& [plugin, package] : PluginPackages)
        if (name == plugin)
            return fill(texts::PluginNotInstalled, {{"plugin", name}, {"package", package}});
    const std::string installed = installedPlugins(fatal);
    if (installed.empty())
        return fill(texts::PluginUnknownNoneInstalled, {{"plugin", name}});
    return fill(texts::PluginUnknown, {{"plugin", name}, {"installed", installed}});
}

// A display given as an option goes before DISPLAY; an empty one counts as not given.
std::string xDisplayUnreachable(const std::optional<std::string>& named) {
    if (named && !named->empty())
        return fill(texts::XDisplayOptionUnreachable, {{"display", *named}});
    const std::optional<std::string> display = variable("DISPLAY");
    if (!display)
        return std::string(texts::XDisplayUnset);
    if (display->empty())
        return std::string(texts::XDisplayEmpty);
    return fill(texts::XDisplayUnreachable, {{"display", *display}});
}

// The Wayland client library looks for the display's socket by the name in
// WAYLAND_DISPLAY (wayland-0 if unset) in XDG_RUNTIME_DIR, unless the name
// is a path itself.
std::string waylandDisplayUnreachable() {
    const std::string named = environment("WAYLAND_DISPLAY");
    const std::string name = named.empty() ? std::string("wayland-0") : named;
    std::string socket = name;
    // For example, wayland-1 with the runtime folder /run/user/1000 gives
    // /run/user/1000/wayland-1, while a name that starts with a slash is used as it is and the
    // folder is not looked at.
    if (!name.starts_with('/')) {
        const std::string folder = environment("XDG_RUNTIME_DIR");
        if (folder.empty())
            return std::string(texts::WaylandRuntimeUnset);
        if (!folder.starts_with('/'))
            return fill(texts::WaylandRuntimeRelative, {{"folder", folder}});
        socket = folder + "/" + name;
    }
    return fill(named.empty() ? texts::WaylandDefaultUnreachable : texts::WaylandUnreachable,
                {{"socket", socket}});
}

std::string withoutLineEnds(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace

std::string startupFailure(const std::vector<StartupMessage>& said, const std::string& fatal,
                           const std::optional<std::string>& display) {
    if (!fatal.starts_with(NoPlatformStarted))
        return withoutLineEnds(fatal);

    // The toolkit tries each platform named (QT_QPA_PLATFORM may list
    // several) and says why each one failed; the plugin's own complaint comes
    // just before the toolkit's word that it could not load it.
    std::string causes;
    bool displayUnreachable = false;
    const StartupMessage* complaint = nullptr;
    std::optional<std::string> library;
    const auto add = [&](const std::string& cause) {
        causes = causes.empty() ? cause
                                : fill(texts::CausesJoined, {{"causes", causes}, {"cause", cause}});
    };
    for (const StartupMessage& message : said) {
        if (const auto name = quotedAfter(message.text, PluginMissing)) {
            add(missingPlugin(*name, fatal));
        } else if (const auto failed = quotedAfter(message.text, PluginFailed)) {
            std::string_view why = complaint ? complaint->text : std::string_view();
            why = why.substr(0, why.find('\n'));
            if (*failed == "xcb" && why.starts_with(XcbNoConnection)) {
                add(xDisplayUnreachable(display));
                displayUnreachable = true;
            } else if (failed->starts_with("wayland") && why.starts_with(WaylandNoConnection)) {
                add(waylandDisplayUnreachable());
                displayUnreachable = true;
            } else if (why.empty() && library) {
                add(fill(texts::PluginNeedsLibrary, {{"plugin", *failed}, {"library", *library}}));
            } else {
                add(why.empty()
                        ? fill(texts::PluginFailed, {{"plugin", *failed}})
                        : fill(texts::PluginFailedBecause, {{"plugin", *failed}, {"why", why}}));
            }
        } else if (const auto needed = libraryNeeded(message.text)) {
            library = needed;
            continue;
        } else {
            complaint = &message;
            continue;
        }
        complaint = nullptr;
        library.reset();
    }
    if (causes.empty())
        return std::string(texts::NoPluginStarted);
    if (displayUnreachable)
        causes = fill(texts::StartFromDesktop, {{"causes", causes}});
    return causes;
}

namespace {
// A Qt message handler is a plain function and gets no object, so message() finds its hold here.
// There can be only one hold at a time.
StartupHold* activeHold = nullptr;

// Once the toolkit has started: what it says, but for its chatter.
QtMessageHandler passedOnTo = nullptr;
void withoutChatter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!isChatter(text))
        passedOnTo(type, context, text);
}
} // namespace

StartupHold::StartupHold(std::optional<std::string> display) : display_(std::move(display)) {
    // Set before the handler is installed, since message() uses it without a check.
    activeHold = this;
    defaultHandler_ = qInstallMessageHandler(&StartupHold::message);
#ifdef Q_OS_UNIX
    held_ = std::tmpfile();
    // Sends out what was written before the hold, so that it does not end up in the temporary
    // file.
    std::fflush(stderr);
    // Without a temporary file or a copy of the old descriptor, stream_ stays -1 and standard
    // error is left as it was; messages are still held.
    stream_ = held_ ? dup(STDERR_FILENO) : -1;
    if (stream_ >= 0 && dup2(fileno(held_), STDERR_FILENO) < 0) {
        close(stream_);
        stream_ = -1;
    }
#endif
}

StartupHold::~StartupHold() {
    // A hold that was never released drops what it caught.
    if (!released_)
        restore(false);
    activeHold = nullptr;
}

void StartupHold::release() {
    if (released_)
        return;
    released_ = true;
    // Standard error must be back in place before the messages are replayed below. The raw output
    // comes out first, then the messages, so their order relative to each other is not kept.
    restore(true);
    // Must be set before withoutChatter is installed, which calls it.
    passedOnTo = defaultHandler_;
    qInstallMessageHandler(&withoutChatter);
    for (const Held& held : messages_) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        withoutChatter(held.type, context, held.text);
    }
    messages_.clear();
}

void StartupHold::restore(bool passOn) {
    qInstallMessageHandler(defaultHandler_);
#ifdef Q_OS_UNIX
    if (stream_ >= 0) {
        // Anything still buffered belongs in the temporary file, so it is flushed before the
        // descriptor is switched back.
        std::fflush(stderr);
        dup2(stream_, STDERR_FILENO);
        close(stream_);
        stream_ = -1;
        if (passOn) {
            // The redirected descriptor shares its file position with held_, so after the writes
            // it stands at the end.
            std::rewind(held_);
            std::array<char, 4096> buffer{};
            std::size_t got = 0;
            while ((got = std::fread(buffer.data(), 1, buffer.size(), held_)) > 0)
                std::fwrite(buffer.data(), 1, got, stderr);
        }
    }
#else
    (void)passOn;
#endif
    // Also reached when the redirection failed and only the file was opened; the null keeps a
    // second call from closing it again.
    if (held_ != nullptr) {
        std::fclose(held_);
        held_ = nullptr;
    }
}

void StartupHold::message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    StartupHold& hold = *activeHold;
    if (type != QtFatalMsg) {
        hold.messages_.push_back({type, context.category, text});
        return;
    }
    std::vector<StartupMessage> said;
    said.reserve(hold.messages_.size());
    for (const Held& held : hold.messages_)
        said.push_back({held.category.toStdString(), held.text.toStdString()});
    const std::string why = startupFailure(said, text.toStdString(), hold.display_);
    // Comes before the printing, or the explanation would go into the temporary file and be lost
    // with it.
    hold.restore(false);
    std::fputs(fill(texts::StartupFailed, {{"program", ProgramName}, {"reason", why}}).c_str(),
               stderr);
    std::fflush(stderr);
    // Ends the process here, since the toolkit aborts once the handler of a fatal message returns.
    // No destructors or exit handlers run and no streams are flushed, hence the flush above.
    std::_Exit(1);
}

} // namespace ostavrin::qt
