/*
 * Shows one StoplightWindow and returns the event loop's exit code.
 */
#include "stoplight_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ostavrin::window::StoplightWindow window;
    window.show();
    return QApplication::exec();
}
