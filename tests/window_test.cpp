// The real window on the offscreen platform, driven with real input.

#include "window/layout.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QElapsedTimer>

#include <vector>

namespace ostavrin::testing {
namespace {

using window::ControlKind;

TEST_F(WindowTest, OpensAsTheStoredLayoutSays) {
    EXPECT_EQ(window->windowTitle(), "Brannok's Stoplight");
    EXPECT_EQ(window->size(), QSize(442, 377));
    for (const window::ControlRow& row : window::LayoutTable) {
        SCOPED_TRACE(std::string(row.name));
        if (row.kind == ControlKind::Timer) {
            EXPECT_FALSE(timer1().enabled());
            EXPECT_EQ(timer1().interval(), 0);
            continue;
        }
        QWidget* widget = control(std::string(row.name).c_str());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(),
                  QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(widget->isEnabled(), row.enabled);
        if (row.kind == ControlKind::TextBox) {
            EXPECT_EQ(qobject_cast<QLineEdit*>(widget)->text().toStdString(), row.text);
        }
        if (row.kind == ControlKind::CommandButton) {
            EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text().toStdString(), row.text);
        }
    }
    // Later rows lie beneath earlier ones: the lamps are above the housing.
    const QObjectList& stacking = window->children();
    const auto depth = [&](const char* name) { return stacking.indexOf(control(name)); };
    EXPECT_LT(depth("Picture4"), depth("Picture1"));
    EXPECT_LT(depth("Picture1"), depth("Picture3"));
    EXPECT_LT(depth("Text1"), depth("Command1"));
}

TEST_F(WindowTest, StartsStoppedWithGreenLitByTheInitialFocus) {
    EXPECT_EQ(focusName(), "Picture1");
    EXPECT_EQ(window->form().LightState(), 1);
    EXPECT_EQ(renderedLight(), Lit::Green);
    EXPECT_EQ(renderedColour("Picture4", true), 0u);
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
    EXPECT_EQ(renderedColour("Picture4", true), 0u);

    // Now another lamp can be chosen, and a start continues from there.
    click("Picture1");
    EXPECT_EQ(renderedLight(), Lit::Green);
    click("Command1");
    timer1().deliverTick();
    EXPECT_EQ(renderedLight(), Lit::Yellow);
}

TEST_F(WindowTest, RealTimerEventsRunTheCycleWithTypedDurations) {
    type("Text1", "40");
    type("Text2", "20");
    type("Text3", "30");
    click("Picture1");
    click("Command1");

    // Record each change of the rendered light and when it happened.
    std::vector<std::pair<Lit, qint64>> changes;
    QElapsedTimer clock;
    clock.start();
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
    const std::vector<Lit> order{Lit::Yellow, Lit::Red, Lit::Green,
                                 Lit::Yellow, Lit::Red, Lit::Green};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(changes[i].first, order[i]) << "change " << i;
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
    timer1().deliverTick(); // to yellow, from Text2
    if (std::string(bad.box) == "Text3")
        timer1().deliverTick(); // to red, from Text3
    const Lit expectedLight = std::string(bad.box) == "Text3" ? Lit::Red : Lit::Yellow;
    EXPECT_EQ(report(), nullptr) << "the report opened inside the failing handler";

    QMessageBox* box = waitForReport();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Brannok's Stoplight");
    EXPECT_TRUE(box->text().contains(bad.words)) << box->text().toStdString();
    EXPECT_EQ(caption(), "Start Timer");
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(renderedLight(), expectedLight);

    dismissReport(box);
    EXPECT_EQ(focusName(), bad.box);
    auto* edit = control<QLineEdit>(bad.box);
    EXPECT_EQ(edit->text(), QString::fromUtf8(bad.text));
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "3000");
    for (const char* name : {"Text1", "Text2", "Text3", "Picture1", "Picture2", "Picture3"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;

    // Corrected, the next press starts again from the lit phase.
    type(bad.box, "25");
    click("Command1");
    EXPECT_EQ(caption(), "Stop Timer");
    EXPECT_EQ(timer1().interval(), 25);
    EXPECT_EQ(renderedLight(), expectedLight);
}

INSTANTIATE_TEST_SUITE_P(Window, BadDurationReport,
                         ::testing::Values(BadInput{"Text2", "abc", "yellow duration"},
                                           BadInput{"Text2", "", "empty"},
                                           BadInput{"Text3", "-40", "negative"},
                                           BadInput{"Text3", "5000000000", "too large"}));

TEST_F(WindowTest, AFailedStartIsReportedAndLeavesTheSignalStopped) {
    type("Text1", "fast");
    click("Picture1");
    click("Command1");
    QMessageBox* box = waitForReport();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("green duration"));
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

// Pasted and typed extremes: each is reported when its phase begins, and no
// box loses a character of what it holds.
TEST_F(WindowTest, ExtremeTextsAreReportedAndKeptWhole) {
    const QString megabyte = QString(1 << 20, QChar('7')) + "x";
    const std::vector<std::pair<QString, const char*>> extremes{
        {megabyte, "not a number"},
        {"", "empty"},
        {"     ", "not a number"},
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
