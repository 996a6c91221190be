// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The real window lying right to left, as in Arabic, on the offscreen
// platform: read from its picture and its widgets as they lie.

#include "window_fixture.h"
#include "window_places.h"

#include <QLabel>
#include <QScreen>

#include <string>
#include <tuple>
#include <vector>

namespace ostavrin::testing {
namespace {

const std::vector<Place> MirroredPlaces =
    readPlaces(OSTAVRIN_SOURCE_DIR "/tests/fixtures/places-rtl");

// What every front-end's test of the Arabic window reads it against: the
// English window's places (tests/fixtures/places) mirrored across the
// client area's width, rectangle for rectangle, ring for ring.
TEST(MirroredPlacesFile, IsTheEnglishPlacesMirrored) {
    const std::vector<Place> english = readPlaces(OSTAVRIN_SOURCE_DIR "/tests/fixtures/places");
    ASSERT_EQ(MirroredPlaces.size(), english.size());
    const int width1x = placeIn(english, "Form1").at1x.width();
    const int width2x = placeIn(english, "Form1").at2x.width();
    for (const Place& place : english) {
        const Place& mirrored = placeIn(MirroredPlaces, place.name);
        for (const auto& [rect, mirror, width] : {std::tuple{place.at1x, mirrored.at1x, width1x},
                                                  std::tuple{place.at2x, mirrored.at2x, width2x}})
            EXPECT_EQ(mirror,
                      QRect(width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()))
                << place.name;
    }
}

constexpr std::array ControlNames{"Picture1", "Picture2", "Picture3", "Picture4",
                                  "Text1",    "Text2",    "Text3",    "Command1"};

class RightToLeftWindow : public WindowTest {
  protected:
    RightToLeftWindow() { direction = window::Direction::RightToLeft; }

    static qreal scale() { return qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1; }
    static QRect expected(const std::string& name) {
        return expectedPlace(placeIn(MirroredPlaces, name), scale());
    }
};

TEST_F(RightToLeftWindow, LaysItsControlsOutMirrored) {
    EXPECT_EQ(window->size(), placeIn(MirroredPlaces, "Form1").at1x.size());
    const QImage image = window->grab().toImage();
    ASSERT_EQ(image.devicePixelRatio(), scale());
    for (const char* name : ControlNames)
        EXPECT_EQ(devicePixels(control(name), scale()), expected(name)) << name;
    // On the picture: the lit green lamp, 57 x 49, and the housing's black
    // around the two unlit lamps, each filling exactly its rectangle.
    ASSERT_EQ(renderedLight(), Lit::Green);
    for (const auto& [name, pixels] : {std::pair{"Picture1", 2793}, std::pair{"Picture4", 13632}}) {
        const auto [found, count] = regionAt(image, expected(name).topLeft());
        EXPECT_EQ(found, expected(name)) << name;
        EXPECT_EQ(count, pixels * scale() * scale()) << name;
    }
}

// The English window beside it, read the same way: each control's
// rectangle is the other's mirrored across the client area, and the
// signal's picture is the other's seen in a mirror.
TEST_F(RightToLeftWindow, IsTheMirrorImageOfTheLeftToRightWindow) {
    window::StoplightWindow english;
    english.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&english));
    const int width = english.width();
    ASSERT_EQ(window->width(), width);
    for (const char* name : ControlNames) {
        const QRect ltr = english.findChild<QWidget*>(name)->geometry();
        EXPECT_EQ(control(name)->geometry(),
                  QRect(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height()))
            << name;
    }
    const QRect housing = control("Picture4")->geometry();
    const QRect englishHousing = english.findChild<QWidget*>("Picture4")->geometry();
    const QImage mirrored = english.grab(englishHousing)
                                .toImage()
                                .mirrored(true, false)
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(window->grab(housing).toImage().convertToFormat(QImage::Format_RGB32), mirrored);
}

// The ring the housing draws around the lamp with the focus, once the
// keyboard is used: 2 pixels wide (4 at twice the density), 1 away from
// the lamp, around the mirrored lamp.
TEST_F(RightToLeftWindow, RingsTheFocusedLampWhereItLies) {
    for (const auto& [k, lamp] :
         {std::pair{Qt::Key_Tab, "Picture2"}, std::pair{Qt::Key_Tab, "Picture3"},
          std::pair{Qt::Key_Down, "Picture2"}, std::pair{Qt::Key_Down, "Picture1"}}) {
        key(k);
        ASSERT_EQ(focusName(), lamp);
        const QImage image = window->grab().toImage();
        const QRect ring = expected(std::string(lamp) + "-ring");
        const auto [found, count] = regionAt(image, ring.topLeft());
        EXPECT_EQ(image.pixel(ring.topLeft()), 0xFFFFFFFF) << lamp;
        EXPECT_EQ(found, ring) << lamp;
        EXPECT_EQ(count, 456 * scale() * scale()) << lamp;
    }
}

// The arrow keys still go up and down the signal, as in the English window.
TEST_F(RightToLeftWindow, ArrowKeysStillMoveUpAndDownTheSignal) {
    ASSERT_EQ(focusName(), "Picture1");
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Up, "Picture2"},   {Qt::Key_Up, "Picture3"},    {Qt::Key_Up, "Picture3"},
        {Qt::Key_Down, "Picture2"}, {Qt::Key_Down, "Picture1"},  {Qt::Key_Down, "Picture1"},
        {Qt::Key_Left, "Picture2"}, {Qt::Key_Right, "Picture1"},
    };
    for (const auto& [k, focus] : steps) {
        key(k);
        EXPECT_EQ(focusName(), focus);
    }
    EXPECT_EQ(renderedLight(), Lit::Green);
}

// A box is a left-to-right field: the duration typed into it reads left to
// right from its left edge, in the digits typed.
TEST_F(RightToLeftWindow, KeepsTheDurationsLeftToRight) {
    type("Text2", "2147483647");
    click("Picture1");
    auto* box = control<QLineEdit>("Text2");
    EXPECT_EQ(box->text(), "2147483647");
    EXPECT_EQ(box->layoutDirection(), Qt::LeftToRight);
    const QImage image = window->grab().toImage();
    const int frame = qRound(2 * scale());
    const QRect area = devicePixels(box, scale()).adjusted(frame, frame, -frame, -frame);
    int first = area.right() + 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                first = std::min(first, x);
    EXPECT_LE(first - area.left(), 4 * scale()) << "the digits do not start at the box's left";
}

struct ReportCase {
    const char* name;
    QPoint window; // where the window is moved to
    // Where the report lies from the client area's top-left corner: its
    // right edge (`rightEdge`) or its left (otherwise).
    int x, y;
    bool rightEdge;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class RightToLeftReport : public RightToLeftWindow,
                          public ::testing::WithParamInterface<ReportCase> {};

// The report leaves the housing, its lamps and the boxes in view: 8 pixels
// left of the boxes where the screen has room, else 8 right of the housing;
// level with the housing's top. In the toolkit's pixels, at either density.
TEST_P(RightToLeftReport, IsPlacedByTheMirroredRule) {
    const ReportCase& c = GetParam();
    window->move(c.window);
    QApplication::processEvents();
    type("Text1", "x");
    click("Picture1");
    click("Command1");
    QMessageBox* box = waitForReport();
    ASSERT_NE(box, nullptr);
    const QPoint client = window->mapToGlobal(QPoint(0, 0));
    const QRect report = box->frameGeometry();
    const QPoint at = (c.rightEdge ? report.topRight() + QPoint(1, 0) : report.topLeft()) - client;
    EXPECT_EQ(at, QPoint(c.x, c.y));
    EXPECT_FALSE(report.intersects(QRect(client + QPoint(41, 80), QSize(233, 225))));
    EXPECT_TRUE(box->screen()->availableGeometry().contains(report));
    // Its own parts lie right to left: the icon right of the words.
    EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
    const auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
    const auto* words = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(words, nullptr);
    EXPECT_GT(icon->geometry().left(), words->geometry().right());
}

INSTANTIATE_TEST_SUITE_P(
    Window, RightToLeftReport,
    ::testing::Values(ReportCase{"left_of_the_boxes", {700, 100}, 33, 80, true},
                      ReportCase{"right_of_the_housing", {0, 100}, 282, 80, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostavrin::testing
