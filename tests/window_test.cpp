// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The real window on the offscreen platform, driven with real input.

#include "window_fixture.h"
#include "window_places.h"

#include "core/catalogue.h"
#include "core/language.h"
#include "qt/announcer.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostavrin::testing {
namespace {

constexpr const char* PlacesFile = OSTAVRIN_SOURCE_DIR "/tests/fixtures/places";
const std::vector<Place> Places = readPlaces(PlacesFile);

const Place& placeOf(std::string_view name) {
    return placeIn(Places, name);
}

TEST_F(WindowTest, OpensWithItsControlsWhereTheLayoutPutsThem) {
    EXPECT_EQ(window->windowTitle(), "Brannok's Stoplight");
    EXPECT_EQ(window->size(), placeOf("Form1").at1x.size());
    const qreal scale = window->grab().devicePixelRatio();
    const int asked = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    EXPECT_EQ(scale, asked > 0 ? asked : 1) << "the density asked for is not the one rendered";
    for (const Place& place : Places) {
        if (place.name == "Form1" || place.name.ends_with("-ring"))
            continue; // the window itself, above; the focus rings, below
        QWidget* widget = control(place.name.c_str());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(devicePixels(widget, scale), expectedPlace(place, scale)) << place.name;
        EXPECT_TRUE(widget->isVisible()) << place.name;
    }
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(timer1().interval(), 0);
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "3000");
    EXPECT_EQ(control<QLineEdit>("Text2")->text(), "500");
    EXPECT_EQ(control<QLineEdit>("Text3")->text(), "1500");
    for (const char* name :
         {"Picture1", "Picture2", "Picture3", "Text1", "Text2", "Text3", "Command1"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
    EXPECT_FALSE(control("Picture4")->isEnabled());
    // Later rows lie beneath earlier ones: the lamps are above the housing.
    const QObjectList& stacking = window->children();
    const auto depth = [&](const char* name) { return stacking.indexOf(control(name)); };
    EXPECT_LT(depth("Picture4"), depth("Picture1"));
    EXPECT_LT(depth("Picture1"), depth("Picture3"));
    EXPECT_LT(depth("Text1"), depth("Command1"));
}

// With `lit` lit, the pixels of one colour reaching the top-left corner of
// `region` fill exactly its rectangle: `pixels` of them at 1x, `pixels2x` at 2x.
struct Filled {
    const char* lit;
    const char* region;
    int pixels, pixels2x;
};

void PrintTo(const Filled& f, std::ostream* os) {
    *os << f.region << " with " << f.lit << " lit";
}

class RenderedRegion : public WindowTest, public ::testing::WithParamInterface<Filled> {};

TEST_P(RenderedRegion, FillsExactlyItsRectangle) {
    const Filled& f = GetParam();
    click(f.lit);
    const QImage image = window->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect want = expectedPlace(placeOf(f.region), scale);
    const auto [found, count] = regionAt(image, want.topLeft());
    EXPECT_EQ(found, want);
    EXPECT_EQ(count, scale == 2 ? f.pixels2x : f.pixels);
}

// A lamp is 57 x 49 pixels; the housing's black, 73 x 225, holds the two
// unlit lamps and leaves out the lit one.
INSTANTIATE_TEST_SUITE_P(Window, RenderedRegion,
                         ::testing::Values(Filled{"Picture1", "Picture1", 2793, 11172},
                                           Filled{"Picture2", "Picture2", 2793, 11172},
                                           Filled{"Picture3", "Picture3", 2793, 11172},
                                           Filled{"Picture1", "Picture4", 13632, 54528},
                                           Filled{"Picture3", "Picture4", 13632, 54528}));

// The columns of the image within `area` that hold dark (text) pixels:
// the first and one past the last; equal when there are none.
std::pair<int, int> inkColumns(const QImage& image, QRect area) {
    int first = area.right() + 1;
    int last = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last + 1};
}

// `text` drawn whole, unclipped, in `font`; an '&' marks an access key,
// drawn underlined.
QImage drawnWhole(const QFont& font, const QString& text, qreal scale) {
    QImage image(QSize(800, 100) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(50, 20, 700, 60), Qt::TextShowMnemonic, text);
    painter.end();
    return image;
}

// How wide its ink is.
int wholeInkWidth(const QFont& font, const QString& text, qreal scale) {
    const QImage image = drawnWhole(font, text, scale);
    const auto [first, end] = inkColumns(image, image.rect());
    return end - first;
}

// Whether the text shown in a control is all there: its rendered ink is as
// wide as the same text drawn whole in the control's font, and keeps clear
// of the control's frame (two pixels each side). Text that runs both ways,
// which the control and a plain drawing may space a little differently, is
// given `slack` pixels more.
void expectWholeText(QWidget* window, const QWidget* control, const QString& text,
                     double slack = 0) {
    const QImage image = window->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect inside =
        devicePixels(control, scale)
            .adjusted(qRound(2 * scale), qRound(2 * scale), -qRound(2 * scale), -qRound(2 * scale));
    const auto [first, end] = inkColumns(image, inside);
    EXPECT_GT(first, inside.left()) << text.toStdString() << " touches the left edge";
    EXPECT_LT(end, inside.right() + 1) << text.toStdString() << " touches the right edge";
    EXPECT_NEAR(end - first, wholeInkWidth(control->font(), text, scale), (1.0 + slack) * scale)
        << text.toStdString() << " in " << control->objectName().toStdString();
}

TEST_F(WindowTest, BothCaptionsFitTheButton) {
    auto* button = control<QPushButton>("Command1");
    expectWholeText(window.get(), button, "&Start Timer");
    click("Command1");
    ASSERT_EQ(caption(), "Stop Timer");
    expectWholeText(window.get(), button, "&Stop Timer");
    click("Command1");
}

class WholeDuration : public WindowTest, public ::testing::WithParamInterface<const char*> {};

// Typed and left, the longest accepted durations still show every character.
TEST_P(WholeDuration, IsFullyVisibleInItsBox) {
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        type(box, GetParam());
        click("Picture1");
        expectWholeText(window.get(), control(box), GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Window, WholeDuration,
                         ::testing::Values("+2147483647", "2147483647", "+1999999999", "0"));

// The rows of the image within `area` that hold dark (text) pixels: the
// first and one past the last.
std::pair<int, int> inkRows(const QImage& image, QRect area) {
    const QTransform turn = QTransform().rotate(90);
    const QImage turned = image.copy(area).transformed(turn);
    return inkColumns(turned, turned.rect());
}

// How tall the ink of `text` is when drawn whole in `font`.
int wholeInkHeight(const QFont& font, const QString& text, qreal scale) {
    const QImage image = drawnWhole(font, text, scale);
    const auto [first, end] = inkRows(image, image.rect());
    return end - first;
}

struct DesktopFont {
    const char* name;
    qreal points; // 0: the platform's default
};

void PrintTo(const DesktopFont& f, std::ostream* os) {
    *os << f.name;
}

class UsersFont : public WindowTest, public ::testing::WithParamInterface<DesktopFont> {
  protected:
    void SetUp() override {
        original = QApplication::font();
        if (GetParam().points > 0) {
            QFont font = original;
            font.setPointSizeF(GetParam().points);
            QApplication::setFont(font);
        }
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(original);
    }
    QFont original;
};

// The durations are drawn in the user's font as it is, not one made small
// for the longest number; a text that cannot fit at that size shrinks only
// as far as it needs, and is whole.
TEST_P(UsersFont, DrawsTheDurationsAtTheUsersSizeAndWhole) {
    const QImage image = window->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        const QString text = control<QLineEdit>(box)->text();
        const QRect inside = devicePixels(control(box), scale)
                                 .adjusted(qRound(2 * scale), qRound(2 * scale), -qRound(2 * scale),
                                           -qRound(2 * scale));
        const auto [top, bottom] = inkRows(image, inside);
        const int height = bottom - top;
        if (GetParam().points == 0)
            EXPECT_EQ(height, wholeInkHeight(QApplication::font(), text, scale))
                << text.toStdString() << " in " << box;
        else // as large as the box's height lets it be, larger than the default
            EXPECT_GE(height, wholeInkHeight(original, text, scale))
                << text.toStdString() << " in " << box;
        EXPECT_GT(top, 0) << text.toStdString() << " touches the top of " << box;
        EXPECT_LT(bottom, inside.height())
            << text.toStdString() << " touches the bottom of " << box;
        expectWholeText(window.get(), control(box), text);
    }
    type("Text1", "+2147483647");
    click("Picture1");
    expectWholeText(window.get(), control("Text1"), "+2147483647");
    auto* button = control<QPushButton>("Command1");
    expectWholeText(window.get(), button, button->text());
}

INSTANTIATE_TEST_SUITE_P(Window, UsersFont,
                         ::testing::Values(DesktopFont{"default", 0}, DesktopFont{"large", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, StartsStoppedWithGreenLitByTheInitialFocus) {
    EXPECT_EQ(focusName(), "Picture1");
    EXPECT_EQ(window->form().LightState(), 1);
    EXPECT_EQ(renderedLight(), Lit::Green);
    EXPECT_EQ(renderedColour("Picture4", true), BlackRgb);
    EXPECT_EQ(caption(), "Start Timer");
}

TEST_F(WindowTest, TabWalksTheFocusOrderAndLightsEachLampItReaches) {
    struct Step {
        const char* focus;
        Lit light;
    };
    // The housing is passed over; boxes and the button leave the light alone.
    const std::vector<Step> forward{{"Picture2", Lit::Yellow}, {"Picture3", Lit::Red},
                                    {"Text1", Lit::Red},       {"Text2", Lit::Red},
                                    {"Text3", Lit::Red},       {"Command1", Lit::Red},
                                    {"Picture1", Lit::Green}};
    for (const Step& step : forward) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), step.focus);
        EXPECT_EQ(renderedLight(), step.light) << "at " << step.focus;
    }
    key(Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "Command1");
    EXPECT_EQ(renderedLight(), Lit::Green);
}

// What the housing shows outside its lamps: the bounding box of the pixels
// that are not black there, how many there are, and whether all are white.
struct Margin {
    QRect ink;
    int pixels;
    bool white;
    bool operator==(const Margin&) const = default;
};

void PrintTo(const Margin& m, std::ostream* os) {
    *os << "ink (" << m.ink.x() << ", " << m.ink.y() << ", " << m.ink.width() << " x "
        << m.ink.height() << "), " << m.pixels << " pixels, " << (m.white ? "white" : "not white");
}

Margin housingMargin(const QImage& image, qreal scale) {
    Margin margin{{}, 0, true};
    const QRect housing = expectedPlace(placeOf("Picture4"), scale);
    for (int y = housing.top(); y <= housing.bottom(); ++y)
        for (int x = housing.left(); x <= housing.right(); ++x) {
            const QPoint p(x, y);
            if (std::ranges::any_of(std::array{"Picture1", "Picture2", "Picture3"},
                                    [&](const char* lamp) {
                                        return expectedPlace(placeOf(lamp), scale).contains(p);
                                    }))
                continue;
            const QRgb colour = image.pixel(p);
            if (colour == BlackRgb)
                continue;
            margin.ink |= QRect(p, QSize(1, 1));
            ++margin.pixels;
            margin.white = margin.white && colour == 0xFFFFFFFF;
        }
    return margin;
}

// The focus ring around each lamp: 2 pixels wide (4 at twice the density),
// 1 pixel of black away from the lamp, in the housing's margin.
const Margin NoRing{{}, 0, true};
Margin ringAround(const char* lamp, qreal scale) {
    const QRect ink = expectedPlace(placeOf(std::string(lamp) + "-ring"), scale);
    return {ink, scale == 2 ? 1824 : 456, true};
}

// The user's steps, and then where the focus is and the ring the housing
// shows: a ring once the keyboard is used, none after a mouse click.
struct CueCase {
    const char* name;
    std::vector<std::variant<Qt::Key, const char*>> steps; // a key, or a click on a control
    const char* focus;
    const char* ring; // nullptr: no ring
};

void PrintTo(const CueCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusCue : public WindowTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(FocusCue, ShowsARingAroundTheFocusedLampOnlyOnceTheKeyboardIsUsed) {
    const CueCase& c = GetParam();
    for (const auto& step : c.steps) {
        if (const auto* k = std::get_if<Qt::Key>(&step))
            key(*k);
        else
            click(std::get<const char*>(step));
    }
    EXPECT_EQ(focusName(), c.focus);
    const QImage image = window->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    EXPECT_EQ(housingMargin(image, scale), c.ring ? ringAround(c.ring, scale) : NoRing);
}

INSTANTIATE_TEST_SUITE_P(
    Window, FocusCue,
    ::testing::Values(
        CueCase{"opened", {}, "Picture1", nullptr},
        CueCase{"tab to yellow", {Qt::Key_Tab}, "Picture2", "Picture2"},
        CueCase{"tab to red", {Qt::Key_Tab, Qt::Key_Tab}, "Picture3", "Picture3"},
        CueCase{
            "shift tab round to red",
            {Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab},
            "Picture3",
            "Picture3"},
        CueCase{"tab to a box", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}, "Text1", nullptr},
        CueCase{"click after tab", {Qt::Key_Tab, "Picture3"}, "Picture3", nullptr},
        CueCase{"click on a lamp", {"Picture2"}, "Picture2", nullptr},
        CueCase{"a key after a click", {"Picture2", Qt::Key_A}, "Picture2", "Picture2"},
        CueCase{"arrow after a click", {"Picture2", Qt::Key_Up}, "Picture3", "Picture3"},
        CueCase{"stop by click", {"Picture2", "Command1", "Command1"}, "Picture2", nullptr},
        CueCase{
            "stop by click after tab", {Qt::Key_Tab, "Command1", "Command1"}, "Picture2", nullptr},
        CueCase{"stop by space", {"Picture2", "Command1", Qt::Key_Space}, "Picture2", "Picture2"},
        CueCase{"shift alone", {"Picture2", Qt::Key_Shift}, "Picture2", nullptr}));

// On a lamp the arrow keys move as in a radio group, from the top of the
// housing (red) down to green, lighting the lamp they reach; at either end
// they do nothing. On the button they do nothing at all.
TEST_F(WindowTest, ArrowsMoveBetweenLampsAndDoNothingOnTheButton) {
    struct Step {
        Qt::Key key;
        const char* focus;
        Lit light;
    };
    click("Picture2");
    const std::vector<Step> steps{
        {Qt::Key_Up, "Picture3", Lit::Red},      {Qt::Key_Up, "Picture3", Lit::Red},
        {Qt::Key_Left, "Picture3", Lit::Red},    {Qt::Key_Down, "Picture2", Lit::Yellow},
        {Qt::Key_Right, "Picture1", Lit::Green}, {Qt::Key_Down, "Picture1", Lit::Green},
        {Qt::Key_Right, "Picture1", Lit::Green}, {Qt::Key_Left, "Picture2", Lit::Yellow},
    };
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(focusName(), step.focus) << "after key " << step.key;
        EXPECT_EQ(renderedLight(), step.light) << "after key " << step.key;
    }
    control("Command1")->setFocus(Qt::OtherFocusReason);
    for (const bool running : {false, true}) {
        if (running)
            click("Command1");
        ASSERT_EQ(caption(), running ? "Stop Timer" : "Start Timer");
        for (const Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            key(k);
            EXPECT_EQ(focusName(), "Command1") << "after key " << k;
            EXPECT_EQ(renderedLight(), Lit::Yellow) << "after key " << k;
        }
        EXPECT_EQ(caption(), running ? "Stop Timer" : "Start Timer");
    }
    click("Command1");
}

TEST_F(WindowTest, AClickOnALampLightsItAndOtherClicksDoNot) {
    click("Picture3");
    EXPECT_EQ(renderedLight(), Lit::Red);
    EXPECT_EQ(window->form().LightState(), 3);

    click("Picture3"); // already holds the focus: nothing new
    EXPECT_EQ(renderedLight(), Lit::Red);

    // A part of the housing that no lamp covers never takes the focus.
    click("Picture4", QPoint(3, 3));
    EXPECT_EQ(focusName(), "Picture3");
    click("Text2");
    click("Picture2");
    EXPECT_EQ(renderedLight(), Lit::Yellow);
    click("Text3");
    EXPECT_EQ(renderedLight(), Lit::Yellow);
    EXPECT_EQ(window->form().LightState(), 2);
}

TEST_F(WindowTest, StartLocksAndCyclesStopUnlocksAndFocusesTheLitLamp) {
    click("Command1");
    EXPECT_EQ(caption(), "Stop Timer");
    EXPECT_TRUE(timer1().counting());
    EXPECT_EQ(timer1().interval(), 3000);
    for (const char* name : {"Text1", "Text2", "Text3", "Picture1", "Picture2", "Picture3"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_TRUE(control("Command1")->isEnabled());
    EXPECT_EQ(renderedLight(), Lit::Green);

    // Locked lamps ignore clicks and Tab reaches only the button.
    click("Picture3");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "Command1");
    EXPECT_EQ(renderedLight(), Lit::Green);

    const std::vector<std::pair<Lit, int>> cycle{
        {Lit::Yellow, 500}, {Lit::Red, 1500}, {Lit::Green, 3000}, {Lit::Yellow, 500}};
    for (const auto& [light, period] : cycle) {
        timer1().deliverTick();
        EXPECT_EQ(renderedLight(), light);
        EXPECT_EQ(timer1().interval(), period);
    }

    click("Command1");
    EXPECT_EQ(caption(), "Start Timer");
    EXPECT_FALSE(timer1().enabled());
    EXPECT_FALSE(timer1().counting());
    for (const char* name : {"Text1", "Text2", "Text3", "Picture1", "Picture2", "Picture3"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
    EXPECT_EQ(focusName(), "Picture2");
    EXPECT_EQ(renderedLight(), Lit::Yellow);
    EXPECT_EQ(window->form().LightState(), 2);
    EXPECT_EQ(renderedColour("Picture4", true), BlackRgb);

    // Now another lamp can be chosen, and a start continues from there.
    click("Picture1");
    EXPECT_EQ(renderedLight(), Lit::Green);
    click("Command1");
    timer1().deliverTick();
    EXPECT_EQ(renderedLight(), Lit::Yellow);
}

// Closing the window deletes its controls after the logic. Should a control
// still signal on the way out (a lamp gaining the focus, the button a
// press, as the housing, the first to go, is deleted), it reaches nothing.
TEST_F(WindowTest, ControlsBeingDeletedWithTheWindowReachNoHandler) {
    auto* lamp = control<runtime::LampWidget>("Picture2");
    auto* button = control<QPushButton>("Command1");
    // A handler that ran would light yellow (the lamp's GotFocus) or start
    // the signal (the button's Click): the lamps and the button are still
    // there when the housing, made first, goes.
    int colourWrites = 0;
    QObject::connect(lamp, &runtime::LampWidget::backColorChanged, [&] { ++colourWrites; });
    QString captionAfter;
    int lastEvents = 0;
    QObject::connect(control("Picture4"), &QObject::destroyed, [&] {
        emit lamp->focusGained();
        emit button->clicked();
        QApplication::processEvents();
        captionAfter = button->text();
        ++lastEvents;
    });
    window.reset();
    EXPECT_EQ(lastEvents, 1);
    EXPECT_EQ(colourWrites, 0);
    EXPECT_EQ(captionAfter, "&Start Timer");
}

// A report still open goes with the window, and nothing runs after it: not
// the focus given back to the box, nor the next report waiting.
TEST_F(WindowTest, ClosingWithAReportOpenRunsNoHandler) {
    type("Text1", "x");
    click("Picture1");
    click("Command1");
    click("Command1"); // a second failure, whose report waits for the first
    ASSERT_NE(waitForReport(), nullptr);
    window->close();
    QTest::qWait(100);
    EXPECT_EQ(report(), nullptr) << "a report opened after the window closed: "
                                 << (report() ? report()->text().toStdString() : "");
    window.reset();
    QApplication::processEvents();
    EXPECT_EQ(report(), nullptr);
}

struct PressKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PressKey& k, std::ostream* os) {
    *os << QKeySequence(k.key).toString().toStdString()
        << (k.modifiers & Qt::KeypadModifier ? " (keypad)" : "");
}

class ButtonKey : public WindowTest, public ::testing::WithParamInterface<PressKey> {};

// The focused button is pressed by Space, Enter and keypad Enter alike.
TEST_P(ButtonKey, PressesTheFocusedButton) {
    for (int tab = 0; tab < 6; ++tab)
        key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "Command1");
    key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(caption(), "Stop Timer");
    EXPECT_TRUE(timer1().enabled());
    key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(caption(), "Start Timer");
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(focusName(), "Picture3"); // Tab passed red on its way
}

// A key held down presses the button once, however often the keyboard
// repeats it (each repeat a release and a press marked as repeated).
TEST_P(ButtonKey, AHeldKeyPressesOnce) {
    auto* button = control<QPushButton>("Command1");
    button->setFocus();
    const auto send = [&](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, GetParam().key, GetParam().modifiers, QString(), repeated);
        QApplication::sendEvent(button, &event);
    };
    send(QEvent::KeyPress, false);
    for (int repeat = 0; repeat < 3; ++repeat) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QApplication::processEvents();
    EXPECT_EQ(caption(), "Stop Timer");
    EXPECT_TRUE(timer1().enabled());
}

INSTANTIATE_TEST_SUITE_P(Window, ButtonKey,
                         ::testing::Values(PressKey{Qt::Key_Space, Qt::NoModifier},
                                           PressKey{Qt::Key_Return, Qt::NoModifier},
                                           PressKey{Qt::Key_Enter, Qt::KeypadModifier}));

TEST_F(WindowTest, RealTimerEventsRunTheCycleWithTypedDurations) {
    type("Text1", "40");
    type("Text2", "20");
    type("Text3", "30");
    click("Picture1");

    // Record each change of the rendered light and when it was seen,
    // counted from before the press: no phase may end before its time.
    QElapsedTimer clock;
    clock.start();
    click("Command1");
    std::vector<std::pair<Lit, qint64>> changes;
    Lit last = renderedLight();
    const bool sawSix = QTest::qWaitFor(
        [&] {
            const Lit now = renderedLight();
            if (now != last) {
                changes.emplace_back(now, clock.elapsed());
                last = now;
            }
            return changes.size() >= 6;
        },
        5000);
    ASSERT_TRUE(sawSix) << changes.size() << " changes seen";
    // Green 40 ms, yellow 20 ms, red 30 ms: each change is due that long
    // after the one before (less a millisecond of clock rounding).
    const std::vector<std::pair<Lit, qint64>> earliest{{Lit::Yellow, 39}, {Lit::Red, 59},
                                                       {Lit::Green, 89},  {Lit::Yellow, 129},
                                                       {Lit::Red, 149},   {Lit::Green, 179}};
    for (std::size_t i = 0; i < earliest.size(); ++i) {
        EXPECT_EQ(changes[i].first, earliest[i].first) << "change " << i;
        EXPECT_GE(changes[i].second, earliest[i].second) << "change " << i << " came early";
    }
    click("Command1");
    EXPECT_EQ(caption(), "Start Timer");
}

TEST_F(WindowTest, AZeroPeriodHoldsThePhaseUntilStopped) {
    type("Text1", "0");
    click("Picture1");
    click("Command1");
    EXPECT_EQ(caption(), "Stop Timer");
    EXPECT_TRUE(timer1().enabled());
    EXPECT_FALSE(timer1().counting());
    QTest::qWait(30);
    EXPECT_EQ(renderedLight(), Lit::Green);
}

struct BadInput {
    const char* box;
    const char* text;
    int ticks;         // from green until the box's phase begins
    Lit light;         // the phase that failed, lit
    const char* words; // in the report
};

void PrintTo(const BadInput& b, std::ostream* os) {
    *os << b.box << " \"" << b.text << '"';
}

class BadDurationReport : public WindowTest, public ::testing::WithParamInterface<BadInput> {};

// A failed tick leaves the new phase lit; the report follows the handler and
// the program goes on stopped, handing the user the text to correct.
TEST_P(BadDurationReport, StopsReportsAndHandsTheBoxBack) {
    const BadInput& bad = GetParam();
    type(bad.box, bad.text);
    click("Picture1");
    click("Command1");
    for (int tick = 0; tick < bad.ticks; ++tick)
        timer1().deliverTick();
    EXPECT_EQ(report(), nullptr) << "the report opened inside the failing handler";

    QMessageBox* box = waitForReport();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Brannok's Stoplight: bad duration");
    EXPECT_TRUE(box->text().contains(bad.words)) << box->text().toStdString();
    EXPECT_EQ(caption(), "Start Timer");
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(renderedLight(), bad.light);

    dismissReport(box);
    EXPECT_EQ(focusName(), bad.box);
    auto* edit = control<QLineEdit>(bad.box);
    EXPECT_EQ(edit->text(), QString::fromUtf8(bad.text));
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "3000");
    for (const char* name : {"Text1", "Text2", "Text3", "Picture1", "Picture2", "Picture3"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;

    // Corrected, the next press starts again from the lit phase (long
    // enough that no real tick comes before it is looked at).
    type(bad.box, "2500");
    click("Command1");
    EXPECT_EQ(caption(), "Stop Timer");
    EXPECT_EQ(timer1().interval(), 2500);
    EXPECT_EQ(renderedLight(), bad.light);
}

INSTANTIATE_TEST_SUITE_P(
    Window, BadDurationReport,
    ::testing::Values(BadInput{"Text2", "abc", 1, Lit::Yellow, "The yellow duration box holds"},
                      BadInput{"Text2", "", 1, Lit::Yellow, "The yellow duration box is empty"},
                      BadInput{"Text3", "-40", 2, Lit::Red, "below zero"},
                      BadInput{"Text3", "5000000000", 2, Lit::Red, "too large"}));

// The report leaves the housing, its lamps and the boxes in view, so the
// user sees which phase failed and the box to correct: it opens 8 pixels
// right of the boxes, level with the housing.
TEST_F(WindowTest, TheReportLeavesTheSignalInView) {
    type("Text1", "x");
    click("Picture1");
    click("Command1");
    QMessageBox* box = waitForReport();
    ASSERT_NE(box, nullptr);
    const QPoint client = window->mapToGlobal(QPoint(0, 0));
    const QRect report = box->frameGeometry();
    EXPECT_EQ(report.topLeft() - client, QPoint(409, 80));
    EXPECT_FALSE(report.intersects(QRect(client + QPoint(168, 80), QSize(233, 225))));
    EXPECT_TRUE(box->screen()->availableGeometry().contains(report));
}

TEST_F(WindowTest, AFailedStartIsReportedAndLeavesTheSignalStopped) {
    type("Text1", "fast");
    click("Picture1");
    click("Command1");
    QMessageBox* box = waitForReport();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("green duration"));
    EXPECT_TRUE(box->text().contains("The signal has not started.")) << box->text().toStdString();
    EXPECT_EQ(caption(), "Start Timer");
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(renderedLight(), Lit::Green);
    closeReports();
    click("Command1"); // starts again, and fails again: never a stop
    EXPECT_NE(waitForReport(), nullptr);
    EXPECT_FALSE(timer1().enabled());
}

} // namespace
} // namespace ostavrin::testing

namespace ostavrin::testing {
namespace {

// A duration is converted once per change of its box, so each way the text
// can change must be seen: every phase uses what the box holds by then.
TEST_F(WindowTest, EachWayOfChangingABoxIsUsedByItsNextPhase) {
    auto* edit = control<QLineEdit>("Text2");
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"typed", [&] { type("Text2", "250"); }},
        {"pasted",
         [&] {
             click("Text2");
             QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
             QApplication::clipboard()->setText("0040");
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
        {"undone", [&] { QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); }},
        {"set by the program", [&] { edit->setText("75"); }},
        {"a character deleted",
         [&] {
             click("Text2");
             QTest::keyClick(edit, Qt::Key_End);
             QTest::keyClick(edit, Qt::Key_Backspace);
         }},
    };
    const int expected[] = {250, 40, 250, 75, 7};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(changes[i].first);
        changes[i].second();
        QApplication::processEvents();
        click("Picture1");
        click("Command1");
        // Twice through yellow: the first reads the box, the second its
        // unchanged value.
        for (int round = 0; round < 2; ++round) {
            timer1().deliverTick();
            ASSERT_EQ(renderedLight(), Lit::Yellow);
            EXPECT_EQ(timer1().interval(), expected[i]);
            timer1().deliverTick();
            timer1().deliverTick();
        }
        click("Command1");
    }
}

// Pasted and typed extremes: each is reported when its phase begins, and no
// box loses a character of what it holds.
TEST_F(WindowTest, ExtremeTextsAreReportedAndKeptWhole) {
    const QString megabyte = QString(1 << 20, QChar('7')) + "x";
    const std::vector<std::pair<QString, const char*>> extremes{
        {megabyte, "not a number"},
        {"", "empty"},
        {"     ", "only blanks"},
        {QString::fromUtf8("\u0661\u0665\u0660\u0660"), "not a number"}, // Arabic-Indic 1500
        {QString::fromUtf8("\u0967\u096B"), "not a number"},             // Devanagari 15
    };
    for (const auto& [text, words] : extremes) {
        SCOPED_TRACE(text.left(12).toStdString());
        click("Text2");
        auto* edit = control<QLineEdit>("Text2");
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        ASSERT_EQ(edit->text().size(), text.size()) << "the paste was cut short";

        click("Picture1");
        click("Command1");
        timer1().deliverTick(); // yellow begins: its text is read
        QMessageBox* box = waitForReport();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(words)) << box->text().toStdString();
        EXPECT_LT(box->text().size(), 400) << "the report repeats the whole text";
        dismissReport(box);

        EXPECT_EQ(edit->text(), text);
        EXPECT_EQ(control<QLineEdit>("Text1")->text(), "3000");
        EXPECT_EQ(control<QLineEdit>("Text3")->text(), "1500");
        EXPECT_EQ(renderedLight(), Lit::Yellow);
        EXPECT_EQ(focusName(), "Text2");
    }
}

} // namespace
} // namespace ostavrin::testing

namespace ostavrin::testing {
namespace {

// The window as drawn: its size and the green lamp's lit rectangle, found
// from the pixels, in logical pixels.
struct Drawn {
    QSize window;
    QRect greenLamp;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

void PrintTo(const Drawn& d, std::ostream* os) {
    *os << d.window.width() << "x" << d.window.height() << ", green lamp at " << d.greenLamp.x()
        << "," << d.greenLamp.y() << " " << d.greenLamp.width() << "x" << d.greenLamp.height();
}

Drawn drawn(window::StoplightWindow& shown) {
    QApplication::processEvents();
    const QImage image = shown.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    auto* lamp = shown.findChild<QWidget*>("Picture1");
    const QPoint centre = lamp->geometry().center() * scale;
    const QRect found = regionAt(image, centre).first;
    EXPECT_EQ(image.pixel(centre), GreenRgb);
    return {shown.size(),
            QRect(QPoint(qRound(found.x() / scale), qRound(found.y() / scale)),
                  QSize(qRound(found.width() / scale), qRound(found.height() / scale)))};
}

std::unique_ptr<window::StoplightWindow> shownWindow() {
    auto shown = std::make_unique<window::StoplightWindow>();
    shown->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
    shown->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown.get()));
    return shown;
}

// A 20 pt desktop font (the default is 9 pt) lays the window out as at
// 96 x 20 / 9 = 213 dpi, the text in that font: the boxes, 42 pixels high
// where the default's 19 would scale to 42.2, fit it at 19.5 pt at least.
TEST(WindowScale, TheWindowGrowsWithTheDesktopFont) {
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(20);
    QApplication::setFont(large);
    auto shown = shownWindow();
    EXPECT_EQ(drawn(*shown), (Drawn{{980, 836}, {390, 532, 126, 108}}));
    for (const char* name : {"Text1", "Text2", "Text3", "Command1"})
        EXPECT_GE(shown->findChild<QWidget*>(name)->font().pointSizeF(), 19.5) << name;
    shown.reset();
    QApplication::setFont(before);
}

// Ctrl+Plus steps the zoom up (125, 150, 175, 200 %), Ctrl+Minus down and
// Ctrl+0 back to 100 %; the zoom is kept for the next start.
TEST(WindowScale, CtrlPlusMinusAndZeroZoomTheWindowAndTheZoomIsKept) {
    auto shown = shownWindow();
    const Drawn plain{{442, 377}, {176, 240, 57, 49}};
    const Drawn twice{{884, 754}, {352, 480, 114, 98}};
    EXPECT_EQ(drawn(*shown), plain);
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(shown.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(shown.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(drawn(*shown), twice);
    const double points = shown->findChild<QWidget*>("Text1")->font().pointSizeF();
    shown.reset();

    shown = shownWindow();
    EXPECT_EQ(drawn(*shown), twice);
    EXPECT_EQ(shown->findChild<QWidget*>("Text1")->font().pointSizeF(), points);
    QTest::keyClick(shown.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(drawn(*shown), plain);
    shown.reset();
    shown = shownWindow();
    EXPECT_EQ(drawn(*shown), plain);
}

// ---- The window in other languages --------------------------------------

// The window opened in one language, and English again after it.
class InLanguage : public WindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        texts::chooseLanguage(std::vector<std::string>{GetParam()});
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        texts::chooseLanguage({});
    }
    QString status() const { return window->findChild<runtime::Announcer*>("Announcer")->status(); }
};

// Where a report's text does not fit: a word wider than its label, which the
// label would cut inside itself, or lines the label has no room for.
std::string unfitting(const QMessageBox* box) {
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    if (label == nullptr)
        return "the report has no text";
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    // The pieces between the places a line may break, as Unicode has them:
    // at blanks, and in Japanese and Chinese also between most characters.
    const QString text = label->text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to > 0;
         from = to, to = breaks.toNextBoundary()) {
        const QString piece = text.mid(from, to - from).trimmed();
        if (metrics.horizontalAdvance(piece) > room)
            return "the word " + piece.toStdString() + " is wider than the report's " +
                   std::to_string(room) + " pixels";
    }
    if (label->heightForWidth(label->width()) > label->height())
        return "the report's text needs " + std::to_string(label->heightForWidth(label->width())) +
               " pixels of height, and has " + std::to_string(label->height());
    if (!box->screen()->availableGeometry().contains(box->frameGeometry()))
        return "the report leaves the screen";
    return {};
}

// Both captions, and every duration box's text, are whole in their controls
// at the size the fitting rule gives them; so is each report, every word on
// one line. The texts are read from the window as it shows them.
TEST_P(InLanguage, EveryCaptionBoxTextAndReportFitsItsControl) {
    auto* button = control<QPushButton>("Command1");
    const QString start = button->text();
    // A right-to-left caption with its Latin access key after it.
    const double slack = texts::language().rightToLeft ? 2 : 0;
    expectWholeText(window.get(), button, start, slack);
    click("Command1");
    ASSERT_NE(button->text(), start);
    expectWholeText(window.get(), button, button->text(), slack);
    click("Command1");
    ASSERT_EQ(button->text(), start);
    for (const char* box : {"Text1", "Text2", "Text3"})
        expectWholeText(window.get(), control(box), control<QLineEdit>(box)->text());
    // A report of each kind of refused duration, the longest of its texts.
    for (const char* typed : {"", "  ", "2,5", "x", "12345678901234567890123456789012345678901234",
                              "99999999999", "-1", "-99999999999", "2147483647.6"}) {
        type("Text1", typed);
        click("Picture1");
        click("Command1");
        QMessageBox* box = waitForReport();
        ASSERT_NE(box, nullptr) << typed;
        EXPECT_EQ(unfitting(box), "") << "typed " << typed;
        dismissReport(box);
        expectWholeText(window.get(), button, button->text(), slack);
    }
}

// Every language the program has a catalogue for, the pseudo-language too.
std::vector<std::string> everyLanguage() {
    std::vector<std::string> tags;
    for (const texts::Catalogue& catalogue : texts::catalogues())
        tags.emplace_back(catalogue.tag);
    return tags;
}

INSTANTIATE_TEST_SUITE_P(Window, InLanguage, ::testing::ValuesIn(everyLanguage()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

using InGerman = InLanguage;

// The German window as a user sees it and a screen reader reads it: its
// title, caption, lamps' and boxes' names, status and report.
TEST_P(InGerman, ShowsAndTellsItsTextsInGerman) {
    EXPECT_EQ(window->windowTitle(), "Brannoks Ampel");
    EXPECT_EQ(control<QPushButton>("Command1")->text(), "Timer &starten");
    EXPECT_EQ(control("Picture1")->accessibleName(), "Grüne Lampe");
    EXPECT_EQ(control("Text2")->accessibleName(), "Dauer für Gelb (ms)");
    EXPECT_EQ(control("Text3")->toolTip(), "Von 0 bis 2147483647 ms; 0 hält die Phase Rot (Alt+R)");
    EXPECT_EQ(status(), "Angehalten auf Grün");
    // The durations' rule is the same in every language: a decimal comma is
    // refused, and the report says why in German.
    type("Text1", "2,5");
    click("Picture1");
    click("Command1");
    QMessageBox* box = waitForReport();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Brannoks Ampel: ungültige Dauer");
    EXPECT_EQ(box->text(), "Das Dauerfeld für Grün enthält \u201e2,5\u201c, und das ist keine "
                           "Zahl von Millisekunden: Nach \u201e2\u201c folgt \u201e,\u201c, und "
                           "das ist keine Ziffer 0\u00a0bis\u00a09.\n\nDie Ampel wurde nicht "
                           "gestartet. Korrigieren Sie die Dauer für Grün und drücken Sie "
                           "erneut \u201eTimer\u00a0starten\u201c.");
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), "OK");
    dismissReport(box);
    EXPECT_EQ(status(), "Angehalten auf Grün. Die Dauer für Grün ist keine Zahl.");
    type("Text1", "2.5");
    click("Command1");
    EXPECT_EQ(caption(), "Timer stoppen");
    EXPECT_EQ(status(), "Läuft: Grün");
    click("Command1");
}

INSTANTIATE_TEST_SUITE_P(Window, InGerman, ::testing::Values(std::string("de_DE.UTF-8")));

} // namespace
} // namespace ostavrin::testing
