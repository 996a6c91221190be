// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The toolkit's floor for the start-up benchmark: a Qt window that draws the
// same first frame as the program (the same size, icon and title, the same
// kinds of controls at the same places, the fonts of the button and the boxes
// fitted alike) with no logic. With "empty" as its argument, only a bare
// window.

#include "core/access_key.h"
#include "core/layout.h"
#include "qt/appearance.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <cstring>
#include <ranges>

namespace {

using namespace ostavrin::window;

class PlainBox : public QWidget {
  public:
    PlainBox(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_); }

  private:
    QColor colour_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(Form1Window.caption.english.data()));
    window.resize(toPixels(Form1Window.clientWidth), toPixels(Form1Window.clientHeight));
    if (argc < 2 || std::strcmp(argv[1], "empty") != 0) {
        window.setWindowIcon(applicationIcon());
        // The first control of the focus order starts with the focus, as in
        // the program (where it is a lamp, which draws no focus frame).
        QWidget* first = nullptr;
        int firstIndex = 0;
        for (const ControlRow& row : LayoutTable | std::views::reverse) {
            const QString text =
                QString::fromUtf8(row.text.english.data(), qsizetype(row.text.english.size()));
            QWidget* widget = nullptr;
            switch (row.kind) {
            case ControlKind::Timer:
                continue;
            case ControlKind::CommandButton: {
                // With its access key marked, as the program's caption has it.
                auto* button =
                    new QPushButton(QString::fromStdString(withAccessKey(row.text)), &window);
                fitCaptions(*button, QSize(toPixels(row.width), toPixels(row.height)));
                widget = button;
                break;
            }
            case ControlKind::TextBox: {
                auto* edit = new QLineEdit(text, &window);
                edit->resize(toPixels(row.width), toPixels(row.height));
                fitDurationText(*edit);
                widget = edit;
                break;
            }
            case ControlKind::PictureBox:
                widget =
                    new PlainBox(QColor(int(row.backColor & 0xFF), int(row.backColor >> 8 & 0xFF),
                                        int(row.backColor >> 16 & 0xFF)),
                                 &window);
                break;
            }
            widget->setGeometry(toPixels(row.left), toPixels(row.top), toPixels(row.width),
                                toPixels(row.height));
            if (row.tabIndex >= 0 && (first == nullptr || row.tabIndex < firstIndex)) {
                first = widget;
                firstIndex = row.tabIndex;
            }
        }
        if (first != nullptr) {
            first->setFocusPolicy(Qt::StrongFocus);
            first->setFocus();
        }
    }
    window.show();
    return QApplication::exec();
}
