// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// What a screen reader is told: the duration boxes' text by every unit at
// every offset, the window as a frame, the announcements of the signal, and
// every control's name.

#include "window_fixture.h"

#include "qt/accessibility.h"
#include "qt/button_widget.h"

#include <QAccessible>
#include <QMessageBox>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ostavrin::testing {
namespace {

QAccessibleTextInterface* textOf(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->textInterface() : nullptr;
}

enum class Ask { At, Before, After };

void PrintTo(Ask ask, std::ostream* os) {
    constexpr std::array names{"at", "before", "after"};
    *os << names[static_cast<std::size_t>(ask)];
}

struct Answer {
    std::string text;
    int start, end;
    bool operator==(const Answer&) const = default;
};

void PrintTo(const Answer& a, std::ostream* os) {
    *os << '"' << a.text << "\" (" << a.start << ", " << a.end << ')';
}

Answer ask(QAccessibleTextInterface* text, Ask which, int offset,
           QAccessible::TextBoundaryType unit) {
    Answer answer{{}, -2, -2};
    QString got;
    switch (which) {
    case Ask::At:
        got = text->textAtOffset(offset, unit, &answer.start, &answer.end);
        break;
    case Ask::Before:
        got = text->textBeforeOffset(offset, unit, &answer.start, &answer.end);
        break;
    case Ask::After:
        got = text->textAfterOffset(offset, unit, &answer.start, &answer.end);
        break;
    }
    answer.text = got.toStdString();
    return answer;
}

struct TextRequest {
    const char* typed; // nullptr: the box keeps its initial "1500"
    Ask which;
    int offset;
    QAccessible::TextBoundaryType unit;
    Answer expected;
};

void PrintTo(const TextRequest& r, std::ostream* os) {
    *os << (r.typed ? r.typed : "1500") << ' ';
    PrintTo(r.which, os);
    *os << ' ' << r.offset << " unit " << static_cast<int>(r.unit);
}

class BoxText : public WindowTest, public ::testing::WithParamInterface<TextRequest> {};

// Every request is answered at once, also at the end of the text, where a
// screen reader asks for the word when the caret is moved there.
TEST_P(BoxText, AnswersTheRequestedPieceOfText) {
    const TextRequest& request = GetParam();
    if (request.typed != nullptr)
        type("Text3", QString::fromUtf8(request.typed));
    QAccessibleTextInterface* text = textOf(control("Text3"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ask(text, request.which, request.offset, request.unit), request.expected);
}

constexpr auto Char = QAccessible::CharBoundary;
constexpr auto Word = QAccessible::WordBoundary;
constexpr auto Line = QAccessible::LineBoundary;

INSTANTIATE_TEST_SUITE_P(
    Accessibility, BoxText,
    ::testing::Values(
        // The initial "1500", by character, word and line, at its start,
        // middle and end.
        TextRequest{nullptr, Ask::At, 0, Char, {"1", 0, 1}},
        TextRequest{nullptr, Ask::At, 2, Char, {"0", 2, 3}},
        TextRequest{nullptr, Ask::At, 4, Char, {"", 4, 4}},
        TextRequest{nullptr, Ask::Before, 4, Char, {"0", 3, 4}},
        TextRequest{nullptr, Ask::Before, 0, Char, {"", 0, 0}},
        TextRequest{nullptr, Ask::After, 2, Char, {"0", 3, 4}},
        TextRequest{nullptr, Ask::After, 3, Char, {"", 4, 4}},
        TextRequest{nullptr, Ask::At, 0, Word, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::At, 2, Word, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::At, 4, Word, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::Before, 4, Word, {"", 0, 0}},
        TextRequest{nullptr, Ask::After, 4, Word, {"", 4, 4}},
        TextRequest{nullptr, Ask::At, 0, Line, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::At, 4, Line, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::At, 4, QAccessible::SentenceBoundary, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::At, 4, QAccessible::ParagraphBoundary, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::At, 2, QAccessible::NoBoundary, {"1500", 0, 4}},
        TextRequest{nullptr, Ask::After, 0, Line, {"", 4, 4}},
        // Offsets outside the text.
        TextRequest{nullptr, Ask::At, 5, Word, {"", -1, -1}},
        TextRequest{nullptr, Ask::At, -1, Char, {"", -1, -1}},
        // Two words: each takes the blank after it.
        TextRequest{"abc def", Ask::At, 0, Word, {"abc ", 0, 4}},
        TextRequest{"abc def", Ask::At, 3, Word, {"abc ", 0, 4}},
        TextRequest{"abc def", Ask::At, 4, Word, {"def", 4, 7}},
        TextRequest{"abc def", Ask::At, 7, Word, {"def", 4, 7}},
        TextRequest{"abc def", Ask::Before, 7, Word, {"abc ", 0, 4}},
        TextRequest{"abc def", Ask::After, 2, Word, {"def", 4, 7}},
        TextRequest{"abc def", Ask::At, 3, Char, {" ", 3, 4}},
        TextRequest{"abc def", Ask::At, 7, Line, {"abc def", 0, 7}},
        // Blanks around a number, a fraction, a sign.
        TextRequest{" 250 ", Ask::At, 0, Word, {" ", 0, 1}},
        TextRequest{" 250 ", Ask::At, 1, Word, {"250 ", 1, 5}},
        TextRequest{" 250 ", Ask::At, 5, Word, {"250 ", 1, 5}},
        TextRequest{" 250 ", Ask::Before, 5, Word, {" ", 0, 1}},
        TextRequest{"2.5", Ask::At, 3, Word, {"2.5", 0, 3}},
        TextRequest{"-40", Ask::At, 0, Word, {"-", 0, 1}},
        TextRequest{"-40", Ask::At, 3, Word, {"40", 1, 3}},
        // An empty box.
        TextRequest{"", Ask::At, 0, Char, {"", 0, 0}},
        TextRequest{"", Ask::At, 0, Word, {"", 0, 0}},
        TextRequest{"", Ask::At, 0, Line, {"", 0, 0}},
        TextRequest{"", Ask::Before, 0, Word, {"", 0, 0}},
        TextRequest{"", Ask::After, 0, Line, {"", 0, 0}}));

// Whatever offset and unit is asked, the answer holds the offset (or ends at
// it, at the end of the text) and lies within the text.
TEST_F(WindowTest, EveryOffsetAndUnitIsAnsweredWithinTheText) {
    type("Text3", "a 1.5  b");
    QAccessibleTextInterface* text = textOf(control("Text3"));
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), 8);
    for (const auto unit : {Char, Word, QAccessible::SentenceBoundary,
                            QAccessible::ParagraphBoundary, Line, QAccessible::NoBoundary})
        for (int offset = 0; offset <= 8; ++offset) {
            const Answer at = ask(text, Ask::At, offset, unit);
            const Answer before = ask(text, Ask::Before, offset, unit);
            const Answer after = ask(text, Ask::After, offset, unit);
            const auto where = ::testing::Message() << "unit " << unit << " offset " << offset;
            EXPECT_TRUE(at.start <= offset && offset <= at.end) << where;
            EXPECT_TRUE(0 <= before.start && before.end <= at.start) << where;
            EXPECT_TRUE(at.end <= after.start && after.end <= 8) << where;
            EXPECT_EQ(at.text, text->text(at.start, at.end).toStdString()) << where;
        }
}

// One run of attributes covers the whole text, so a reader that splits the
// text by runs speaks all of it.
TEST_F(WindowTest, OneAttributeRunCoversTheWholeText) {
    QAccessibleTextInterface* text = textOf(control("Text3"));
    ASSERT_NE(text, nullptr);
    for (int offset = 0; offset <= 4; ++offset) {
        int start = -2;
        int end = -2;
        EXPECT_EQ(text->attributes(offset, &start, &end), "") << offset;
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 4) << offset;
    }
}

TEST_F(WindowTest, TheBoxTellsItsCaretAndSelectionAndTakesEdits) {
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab); // onto Text1, all of it selected
    QAccessibleTextInterface* text = textOf(control("Text1"));
    ASSERT_NE(text, nullptr);
    int start = -2;
    int end = -2;
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 4));
    key(Qt::Key_Home);
    key(Qt::Key_Right);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(text->cursorPosition(), 1);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control("Text1"));
    ASSERT_NE(face->editableTextInterface(), nullptr);
    face->editableTextInterface()->insertText(1, "1");
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "31000");
    face->editableTextInterface()->replaceText(0, 5, "250");
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "250");
    EXPECT_EQ(face->text(QAccessible::Value), "250");
    EXPECT_TRUE(face->state().editable);

    // A hit on a character's rectangle finds that character.
    for (int offset = 0; offset < 3; ++offset)
        EXPECT_EQ(text->offsetAtPoint(text->characterRect(offset).center()), offset);
}

using Children = std::vector<std::pair<QAccessible::Role, QString>>;

Children childrenOf(QAccessibleInterface* parent) {
    Children children;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        EXPECT_NE(child, nullptr) << i;
        if (child == nullptr)
            continue;
        children.emplace_back(child->role(), child->text(QAccessible::Name));
        EXPECT_EQ(parent->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), parent) << i;
    }
    return children;
}

QAccessibleInterface* statusAreaOf(QWidget* window) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    return frame->child(frame->childCount() - 1);
}

// The lamps are a group of radio buttons in their housing, from its top
// down; the status area comes last.
TEST_F(WindowTest, TheWindowIsAFrameWithTheLampsInTheirHousingAndItsStatusAreaLast) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Brannok's Stoplight");
    EXPECT_EQ(childrenOf(frame), (Children{
                                     {QAccessible::Grouping, "Signal housing"},
                                     {QAccessible::EditableText, "Green duration (ms)"},
                                     {QAccessible::EditableText, "Yellow duration (ms)"},
                                     {QAccessible::EditableText, "Red duration (ms)"},
                                     {QAccessible::Button, "Start Timer"},
                                     {QAccessible::StatusBar, "Stopped on green"},
                                 }));
    QAccessibleInterface* housing = frame->child(0);
    EXPECT_EQ(childrenOf(housing), (Children{
                                       {QAccessible::RadioButton, "Red lamp"},
                                       {QAccessible::RadioButton, "Yellow lamp"},
                                       {QAccessible::RadioButton, "Green lamp"},
                                   }));
    EXPECT_FALSE(housing->state().focusable);
    EXPECT_FALSE(housing->state().disabled);
    // Empty until the first message.
    EXPECT_EQ(statusAreaOf(window.get())->childCount(), 0);
}

// Each box controls its lamp, which is checked while it is lit.
TEST_F(WindowTest, EachLampIsControlledByItsBoxAndCheckedWhileLit) {
    using Related = std::vector<std::pair<QString, QAccessible::Relation>>;
    const auto related = [](QWidget* widget) {
        Related found;
        for (const auto& [face, relation] :
             QAccessible::queryAccessibleInterface(widget)->relations())
            found.emplace_back(face->text(QAccessible::Name), relation);
        return found;
    };
    const auto checked = [this] {
        std::vector<bool> lit;
        for (const char* lamp : {"Picture1", "Picture2", "Picture3"}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control(lamp));
            EXPECT_TRUE(face->state().checkable) << lamp;
            lit.push_back(face->state().checked);
        }
        return lit;
    };
    const std::vector<std::pair<const char*, const char*>> pairs{
        {"Picture1", "Text1"}, {"Picture2", "Text2"}, {"Picture3", "Text3"}};
    for (const auto& [lamp, box] : pairs) {
        EXPECT_EQ(related(control(lamp)),
                  (Related{{control(box)->accessibleName(), QAccessible::Controller}}))
            << lamp;
        EXPECT_EQ(related(control(box)),
                  (Related{{control(lamp)->accessibleName(), QAccessible::Controlled}}))
            << box;
    }
    EXPECT_EQ(checked(), (std::vector{true, false, false}));
    click("Picture2");
    EXPECT_EQ(checked(), (std::vector{false, true, false}));
    key(Qt::Key_Up);
    EXPECT_EQ(checked(), (std::vector{false, false, true}));
    EXPECT_EQ(related(control("Picture4")), Related{});
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt 6.8 passes a lamp's place in its housing on, which a screen reader
// reads as "1 of 3": red, at the top, is the first.
TEST_F(WindowTest, EachLampTellsItsPlaceInTheHousingFromTheTop) {
    const std::vector<std::pair<const char*, QString>> places{
        {"Picture3", "1"}, {"Picture2", "2"}, {"Picture1", "3"}};
    for (const auto& [lamp, place] : places) {
        QAccessibleAttributesInterface* attributes =
            QAccessible::queryAccessibleInterface(control(lamp))->attributesInterface();
        ASSERT_NE(attributes, nullptr) << lamp;
        EXPECT_EQ(attributes->attributeKeys(), QList{QAccessible::Attribute::Custom}) << lamp;
        const auto custom = attributes->attributeValue(QAccessible::Attribute::Custom)
                                .value<QHash<QString, QString>>();
        EXPECT_EQ(custom.value(QStringLiteral("posinset")), place) << lamp;
        EXPECT_EQ(custom.value(QStringLiteral("setsize")), QStringLiteral("3")) << lamp;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("Picture4"))->attributesInterface(),
              nullptr);
}
#endif

// The caption's access key starts the signal on the lamp chosen, however
// the focus leaves the lamps as they are locked.
TEST_F(WindowTest, TheAccessKeyStartsOnTheLampChosen) {
    for (const char* lamp : {"Picture1", "Picture2", "Picture3"}) {
        click(lamp);
        const std::int16_t chosen = window->form().LightState();
        key(Qt::Key_S, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return caption() == "Stop Timer"; }, 1000)) << lamp;
        EXPECT_EQ(window->form().LightState(), chosen) << lamp;
        click("Command1");
    }
}

// Alt and a phase's initial move the focus straight to its box, from a lamp
// or another box, passing no lamp: the lit lamp stays. Each box tells its key
// as its focus action's binding and shows it in its tooltip, and its
// description says what its name does not.
TEST_F(WindowTest, EachBoxIsOneKeyAwayPastNoLamp) {
    const struct {
        Qt::Key key;
        const char* box;
        const char* tip;
    } rows[] = {
        {Qt::Key_Y, "Text2", "From 0 to 2147483647 ms; 0 holds the yellow phase (Alt+Y)"},
        {Qt::Key_R, "Text3", "From 0 to 2147483647 ms; 0 holds the red phase (Alt+R)"},
        {Qt::Key_G, "Text1", "From 0 to 2147483647 ms; 0 holds the green phase (Alt+G)"},
    };
    click("Picture1");
    for (const auto& row : rows) {
        key(row.key, Qt::AltModifier);
        EXPECT_EQ(focusName(), row.box);
        EXPECT_EQ(renderedLight(), Lit::Green) << row.box;
        auto* edit = control<QLineEdit>(row.box);
        EXPECT_EQ(edit->selectedText(), edit->text()) << row.box;
        EXPECT_EQ(edit->toolTip(), row.tip);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        EXPECT_EQ(face->text(QAccessible::Description), row.tip);
        const QString binding = QString("Alt+") + QChar(row.key);
        EXPECT_EQ(face->text(QAccessible::Accelerator), binding);
        QAccessibleActionInterface* actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->keyBindingsForAction(actions->actionNames().value(0)),
                  QStringList{binding});
    }
    // While the signal runs the boxes are locked: the keys do nothing.
    click("Command1");
    key(Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(focusName(), "Command1");
}

// A lamp's press action lights it while stopped, as a click does, and does
// nothing while the signal runs.
TEST_F(WindowTest, ALampsPressActionLightsIt) {
    const auto press = [this](const char* lamp) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(control(lamp))->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
    };
    press("Picture3");
    EXPECT_EQ(renderedLight(), Lit::Red);
    EXPECT_EQ(focusName(), "Picture3");
    press("Picture2");
    EXPECT_EQ(renderedLight(), Lit::Yellow);
    click("Command1");
    press("Picture1");
    EXPECT_EQ(renderedLight(), Lit::Yellow);
    EXPECT_EQ(focusName(), "Command1");
}

// A screen reader's press of the button leaves the focus on the lamp; the
// start that locks the lamp must not pass the focus on to another lamp and
// light it.
TEST_F(WindowTest, APressThatLeavesTheFocusOnALampStartsOnThatLamp) {
    for (const char* lamp : {"Picture1", "Picture2", "Picture3"}) {
        click(lamp);
        const std::int16_t chosen = window->form().LightState();
        control<QPushButton>("Command1")->click(); // as the press action does
        QApplication::processEvents();
        EXPECT_EQ(caption(), "Stop Timer") << lamp;
        EXPECT_EQ(window->form().LightState(), chosen) << lamp;
        click("Command1");
    }
}

// The button's access key is told to screen readers as its key binding
// (Alt+S starting the signal is TheAccessKeyStartsOnTheLampChosen), and its
// press action presses it; its name is its caption as it reads.
TEST_F(WindowTest, TheButtonTellsItsAccessKeyAndIsPressedByItsAction) {
    auto* button = control<qt::ButtonWidget>("Command1");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              (QStringList{"Alt+S", "", ""}));
    EXPECT_EQ(face->text(QAccessible::Accelerator), "");
    click("Picture2");
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(caption(), "Stop Timer");
    EXPECT_EQ(window->form().LightState(), 2);
    // The name is the caption as it reads, without its access key's mark.
    EXPECT_EQ(face->text(QAccessible::Name), "Stop Timer");
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(caption(), "Start Timer");
}

// What a screen reader hears of the signal: each message as its
// notification appears, and the notification named by it.
class Announcements : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto* announcer = window->findChild<qt::Announcer*>("Announcer");
        ASSERT_NE(announcer, nullptr);
        // Each message appears in a notification of its own: the four
        // latest are kept, the oldest making room for the newest.
        QObject::connect(announcer, &qt::Announcer::announced, announcer,
                         [this](const QString& message) {
                             heard_.push_back(message.toStdString());
                             ++count_;
                             QAccessibleInterface* area = statusAreaOf(window.get());
                             EXPECT_EQ(area->childCount(), std::min(count_, 4));
                             QAccessibleInterface* shown = area->child((count_ - 1) % 4);
                             ASSERT_NE(shown, nullptr);
                             EXPECT_EQ(shown->role(), QAccessible::Notification);
                             EXPECT_EQ(shown->parent(), area);
                             // Its text is its label's, which a screen
                             // reader keeps only when the notification
                             // itself has another name (here none).
                             EXPECT_EQ(shown->text(QAccessible::Name), "");
                             ASSERT_EQ(shown->childCount(), 1);
                             QAccessibleInterface* label = shown->child(0);
                             EXPECT_EQ(label->role(), QAccessible::StaticText);
                             EXPECT_EQ(label->text(QAccessible::Name), message);
                             EXPECT_EQ(label->parent(), shown);
                             EXPECT_EQ(shown->indexOfChild(label), 0);
                         });
    }

    // Takes what was heard since the last call.
    std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

  private:
    std::vector<std::string> heard_;
    int count_ = 0;
};

using Heard = std::vector<std::string>;

// A press is told with the phase it starts or stops on; which phases are
// named as they begin, and when, is the session's rule (session_test).
TEST_F(Announcements, EachPressIsAnnouncedWithItsPhase) {
    EXPECT_EQ(takeHeard(), Heard{});
    click("Picture3"); // choosing a lamp is spoken as the focus moves
    EXPECT_EQ(takeHeard(), Heard{});
    click("Command1");
    EXPECT_EQ(takeHeard(), Heard{"Signal started on red"});
    for (int tick = 0; tick < 4; ++tick)
        timer1().deliverTick();
    takeHeard();
    click("Command1");
    EXPECT_EQ(takeHeard(), Heard{"Signal stopped on green"});
    click("Picture2");
    click("Command1");
    click("Command1");
    EXPECT_EQ(takeHeard(), (Heard{"Signal started on yellow", "Signal stopped on yellow"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("Command1"))->text(QAccessible::Name),
              "Start Timer");
}

// A start or a tick that fails is told by its report, which is kept as a
// notification too, and the status names the problem until the box is
// corrected.
TEST_F(Announcements, AFailedStartOrTickIsToldByItsReport) {
    type("Text1", "fast");
    click("Picture1");
    click("Command1");
    QMessageBox* report = waitForReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(takeHeard(), Heard{report->text().toStdString()});
    closeReports();
    const auto status = [this] {
        return window->findChild<qt::Announcer*>("Announcer")->status().toStdString();
    };
    EXPECT_EQ(status(), "Stopped on green. The green duration is not a number.");
    type("Text1", "3000");
    EXPECT_EQ(status(), "Stopped on green");

    type("Text2", "slow");
    click("Picture1");
    click("Command1");
    timer1().deliverTick(); // to yellow, whose text fails
    report = waitForReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(takeHeard(), (Heard{"Signal started on green", report->text().toStdString()}));
    closeReports();
    EXPECT_FALSE(timer1().enabled());
    EXPECT_EQ(status(), "Stopped on yellow. The yellow duration is not a number.");
    click("Picture1");
    click("Command1"); // a start clears it, the box as it was
    EXPECT_EQ(status(), "Running: green");
}

QString accessible(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(what) : QStringLiteral("<no interface>");
}

TEST_F(WindowTest, EveryControlHasANameAndEachLampSaysWhetherItIsLit) {
    const std::vector<std::pair<const char*, const char*>> names{
        {"Picture1", "Green lamp"},       {"Picture2", "Yellow lamp"},
        {"Picture3", "Red lamp"},         {"Picture4", "Signal housing"},
        {"Text1", "Green duration (ms)"}, {"Text2", "Yellow duration (ms)"},
        {"Text3", "Red duration (ms)"},   {"Command1", "Start Timer"},
    };
    for (const auto& [control, name] : names)
        EXPECT_EQ(accessible(this->control(control), QAccessible::Name), name) << control;
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        const QString tip = control(box)->toolTip();
        EXPECT_TRUE(tip.contains(" ms")) << box << ": " << tip.toStdString();
    }
    EXPECT_TRUE(control("Text2")->toolTip().contains("yellow"));

    // The lit lamp is the checked radio button; no description repeats it.
    const auto checked = [this](const char* lamp) {
        return QAccessible::queryAccessibleInterface(control(lamp))->state().checked;
    };
    EXPECT_TRUE(checked("Picture1"));
    EXPECT_FALSE(checked("Picture3"));
    click("Picture3");
    EXPECT_FALSE(checked("Picture1"));
    EXPECT_TRUE(checked("Picture3"));
    EXPECT_EQ(accessible(control("Picture3"), QAccessible::Description), "");

    click("Command1"); // the button is named by its caption as it changes
    EXPECT_EQ(accessible(control("Command1"), QAccessible::Name), "Stop Timer");
    click("Command1");
}

} // namespace
} // namespace ostavrin::testing
