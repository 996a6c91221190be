// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

// The real window, shown and active, and ways to look at it as a user does.

#include "qt/lamp_widget.h"
#include "qt/qt_controls.h"
#include "qt/stoplight_window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace ostavrin::testing {

// The screen colours of the lamps, as 0xAARRGGBB pixels of the rendered window.
inline constexpr QRgb BlackRgb = 0xFF000000;
inline constexpr QRgb GreenRgb = 0xFF00FF00;
inline constexpr QRgb YellowRgb = 0xFFFFFF00;
inline constexpr QRgb RedRgb = 0xFFFF0000;

// Which lamp the rendered window shows lit.
enum class Lit { None, Green, Yellow, Red };

inline void PrintTo(Lit lit, std::ostream* os) {
    constexpr std::array names{"none", "green", "yellow", "red"};
    *os << names[static_cast<std::size_t>(lit)];
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<window::StoplightWindow>(nullptr, direction);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
    }

    void TearDown() override {
        closeReports();
        window.reset();
    }

    template <typename T = QWidget> T* control(const char* name) const {
        auto* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }

    // The rendered colour at the lamp's every corner and centre must agree;
    // otherwise the lamp is not filled with one colour (0: not one colour).
    // Only the corners, for the housing, whose middle the lamps cover.
    QRgb renderedColour(const char* name, bool cornersOnly = false) const {
        const QWidget* lamp = control(name);
        const QImage image = window->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect r = lamp->geometry();
        const QPoint points[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                                 r.center()};
        std::optional<QRgb> colour;
        for (const QPoint& p : points) {
            if (cornersOnly && p == r.center())
                break;
            const QRgb here = image.pixel(QPoint(int(p.x() * scale), int(p.y() * scale)));
            if (colour && *colour != here)
                return 0;
            colour = here;
        }
        return *colour;
    }

    // Which lamp the rendered window shows lit; None also when the picture
    // is not exactly one lamp in its own colour and the others black.
    Lit renderedLight() const {
        const QRgb red = renderedColour("Picture3");
        const QRgb yellow = renderedColour("Picture2");
        const QRgb green = renderedColour("Picture1");
        if (green == GreenRgb && yellow == BlackRgb && red == BlackRgb)
            return Lit::Green;
        if (green == BlackRgb && yellow == YellowRgb && red == BlackRgb)
            return Lit::Yellow;
        if (green == BlackRgb && yellow == BlackRgb && red == RedRgb)
            return Lit::Red;
        return Lit::None;
    }

    void click(const char* name, QPoint at = {}) {
        QWidget* widget = control(name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        QApplication::processEvents();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, mods);
        QApplication::processEvents();
    }

    // Replaces a box's text the way a user does: click, select all, type.
    void type(const char* box, const QString& text) {
        click(box);
        auto* edit = control<QLineEdit>(box);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        // Characters outside ASCII have no key of their own: send them as
        // text, as an input method does.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
        QApplication::processEvents();
    }

    QString focusName() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    QMessageBox* report() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "errorReport" && top->isVisible())
                return qobject_cast<QMessageBox*>(top);
        return nullptr;
    }

    QMessageBox* waitForReport() const {
        return QTest::qWaitFor([this] { return report() != nullptr; }, 2000) ? report() : nullptr;
    }

    // Dismisses the report as a user does and waits until the window is back.
    void dismissReport(QMessageBox* box) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([this] { return report() == nullptr; }, 1000));
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
    }

    void closeReports() {
        while (QMessageBox* box = report()) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            QTest::qWait(1);
        }
    }

    runtime::QtTimer& timer1() const {
        auto* timer = window->findChild<runtime::QtTimer*>("Timer1");
        EXPECT_NE(timer, nullptr) << "no timer Timer1";
        return *timer;
    }

    // The button's caption as it reads, without the mark of its access key.
    QString caption() const {
        QString text = control<QPushButton>("Command1")->text();
        const qsizetype mark = text.indexOf('&');
        return mark < 0 ? text : text.remove(mark, 1);
    }

    // Which way the window lies: a fixture may set it before SetUp.
    window::Direction direction = window::Direction::LeftToRight;
    std::unique_ptr<window::StoplightWindow> window;
};

} // namespace ostavrin::testing
