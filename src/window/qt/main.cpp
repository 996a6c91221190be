#include "stoplight_window.h"
#include "window/command_line.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

using namespace ostavrin::window;

// While the toolkit starts, a failure to reach the display is fatal to it
// and would abort the process with a screenful of advice. Say it in one line
// and leave with status 1 instead. The platform's own messages are held back
// until the start has succeeded, since on failure they only repeat it.
QtMessageHandler defaultHandler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "ostavrin: cannot open a display%s%s%s; start it from a desktop "
                     "session\n",
                     display ? " (DISPLAY is '" : "", display ? display : "", display ? "')" : "");
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa")) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    defaultHandler(type, context, text);
}

void releaseStartupMessages() {
    qInstallMessageHandler(defaultHandler);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        defaultHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine command = parseCommandLine(std::vector<std::string_view>(argv, argv + argc));
    switch (command.action) {
    case CommandLine::Action::ShowVersion:
    case CommandLine::Action::ShowHelp:
        std::fputs(command.message.c_str(), stdout);
        return 0;
    case CommandLine::Action::Fail:
        std::fputs(command.message.c_str(), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

#ifdef __linux__
    // Linux lets a sleeping thread wake up to 50 us late by default; phases
    // keep to the tenth of a millisecond, so ask for wake-ups on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif

    // Before the application object: the window system's class name (WM_CLASS)
    // is taken from these when the first window is made.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationName.data()));
    QApplication::setApplicationVersion(QString::fromUtf8(ApplicationVersion.data()));
    QApplication::setDesktopFileName(QString::fromUtf8(DesktopFileId.data()));

    defaultHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    releaseStartupMessages();

    StoplightWindow window;
    window.show();
    return QApplication::exec();
}
