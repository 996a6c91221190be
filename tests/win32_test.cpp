// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The parts of the Win32 front-end below the window: the text conversion
// between the edit controls' UTF-16 and the program's UTF-8, the phase
// timer's kernel timer as the message loop sees it, the message loop with a
// timer that is always due, and what the user is told when the window cannot
// be made.

#include "win32/message_loop.h"
#include "win32/startup_failure.h"
#include "win32/unicode.h"
#include "win32/win32_api.h"
#include "win32/win32_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace ostavrin::runtime {

namespace {

struct TextCase {
    const char* name;
    std::wstring utf16;
    std::string utf8;
};

class TextConversion : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextConversion, ReadsBackAsUtf8) {
    EXPECT_EQ(toUtf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    EditText, TextConversion,
    ::testing::Values(TextCase{"empty", L"", ""}, TextCase{"digits", L"3000", "3000"},
                      TextCase{"accented", L"1\u00e9", "1\xc3\xa9"},
                      // A character outside the basic plane comes as a surrogate pair.
                      TextCase{"pair", L"\xd83d\xdea6", "\xf0\x9f\x9a\xa6"},
                      // A lone surrogate cannot be UTF-8: it is replaced, not dropped.
                      TextCase{"lone",
                               L"5\xd800"
                               L"0",
                               "5\xef\xbf\xbd"
                               "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextConversion, CaptionsBecomeUtf16) {
    EXPECT_EQ(toUtf16("Stop Timer"), L"Stop Timer");
    EXPECT_EQ(toUtf16("\xe2\x80\x9c"
                      "1"
                      "\xe2\x80\x9d"),
              L"\u201c1\u201d");
    EXPECT_EQ(toUtf16("7\xff"), L"7\xfffd");
}

// A code point is joined by the first of the joiners the font draws.
TEST(TextConversion, CodePointsAreKeptWholeByACharacterTheFontHas) {
    const std::wstring text = L"comes \u201C\uFF13\u201D\u00A0(U+FF13), or U+00A0";
    const struct {
        std::wstring lacking;
        std::wstring expected;
    } rows[] = {
        {L"", L"comes \u201C\uFF13\u201D\u00A0(U\u2060+FF13), or U\u2060+00A0"},
        {L"\u2060", L"comes \u201C\uFF13\u201D\u00A0(U\u202F+FF13), or U\u202F+00A0"},
        {L"\u2060\u202F", L"comes \u201C\uFF13\u201D\u00A0(U\u00A0+FF13), or U\u00A0+00A0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(withCodePointsWhole(
                      text, [&](wchar_t c) { return row.lacking.find(c) == std::wstring::npos; }),
                  row.expected);
}

TEST(TextConversion, KeepsAMegabyteWhole) {
    const std::wstring pasted(1 << 20, L'7');
    const std::string text = toUtf8(pasted);
    EXPECT_EQ(text.size(), 1u << 20);
    EXPECT_EQ(text.find_first_not_of('7'), std::string::npos);
}

// The timer as the message loop drives it: expired() when the handle is
// signalled.
class Win32TimerTest : public ::testing::Test {
  protected:
    // Waits for the kernel timer as the loop would, up to a generous bound.
    bool signalled(DWORD milliseconds = 5000) {
        return WaitForSingleObject(timer.handle(), milliseconds) == WAIT_OBJECT_0;
    }

    int ticks = 0;
    Win32Timer timer{"Timer1", [this] { ++ticks; }};
};

TEST_F(Win32TimerTest, ZeroPeriodHolds) {
    timer.setInterval(0);
    timer.setEnabled(true);
    EXPECT_FALSE(timer.due().has_value());
    EXPECT_FALSE(signalled(50));
}

TEST_F(Win32TimerTest, TicksOnceASignalAndRepeats) {
    timer.setInterval(5);
    timer.setEnabled(true);
    ASSERT_TRUE(signalled());
    timer.expired();
    EXPECT_EQ(ticks, 1);
    // The Timer event wrote nothing: the same period is counted again.
    ASSERT_TRUE(signalled());
    timer.expired();
    EXPECT_EQ(ticks, 2);
}

TEST_F(Win32TimerTest, IgnoresASignalLeftFromBeforeAStop) {
    timer.setInterval(1);
    timer.setEnabled(true);
    Sleep(30); // the period ends, unseen by the loop
    timer.setEnabled(false);
    // Stopping the kernel timer leaves its signal; the loop wakes for it.
    ASSERT_TRUE(signalled(0));
    timer.expired();
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timer.due().has_value());
}

// Without a high-resolution kernel timer, the system's timer resolution is
// raised only while a period is counted: never before a first start, nor
// after a stop, nor while a zero period holds.
TEST(Win32TimerResolution, RaisedOnlyWhileAPeriodIsCounted) {
    Win32Timer timer{"Timer1", [] {}, Win32Timer::Precision::SystemTimer};
    EXPECT_FALSE(timer.holdsSystemResolution());
    timer.setInterval(3000);
    EXPECT_FALSE(timer.holdsSystemResolution()); // not enabled yet
    timer.setEnabled(true);
    EXPECT_TRUE(timer.holdsSystemResolution());
    timer.setInterval(0);
    EXPECT_FALSE(timer.holdsSystemResolution());
    timer.setInterval(500);
    EXPECT_TRUE(timer.holdsSystemResolution());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.holdsSystemResolution());
}

struct LoopRun {
    Win32Timer* timer = nullptr;
    int ticks = 0;
    int ticksBeforeMessage = -1;
};

// WM_APP, with its LoopRun: stops the timer and ends the loop.
LRESULT CALLBACK stopsOnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_APP)
        return DefWindowProcW(window, message, wParam, lParam);
    auto* run = reinterpret_cast<LoopRun*>(lParam);
    run->ticksBeforeMessage = run->ticks;
    run->timer->setEnabled(false);
    PostQuitMessage(0);
    return 0;
}

// A window for messages only, whose WM_APP stops the timer and ends the
// loop: the tests need no screen.
HWND loopTestWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpszClassName = L"OstavrinLoopTest";
    windowClass.lpfnWndProc = stopsOnMessage;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    RegisterClassW(&windowClass); // once for every test: the class stays
    return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

// A tick of 1 ms phases that takes 3 ms, as on a busy machine: the timer is
// due at every wait. At tick `postAt` (if any) it posts the message, as a
// click on Stop arriving mid-run would be queued; should the message starve,
// the 200th tick stops the timer, and the message comes then.
std::function<void()> overrunningTick(LoopRun& run, HWND& window, int postAt) {
    return [&run, &window, postAt] {
        ++run.ticks;
        // As the signal's tick does: the next phase's period is written
        // first, then the tick's work is done.
        run.timer->setInterval(1);
        const auto until = PhaseClock::now() + std::chrono::milliseconds(3);
        while (PhaseClock::now() < until) {
        }
        if (run.ticks == postAt)
            PostMessageW(window, WM_APP, 0, reinterpret_cast<LPARAM>(&run));
        if (run.ticks == 200)
            run.timer->setEnabled(false);
    };
}

// A message that waits in the queue when the loop starts (as a click on
// Stop does) is taken before the next tick.
TEST(MessageLoop, TakesWaitingInputBeforeATimerAlwaysDue) {
    LoopRun run;
    HWND window = nullptr;
    Win32Timer timer{"Timer1", overrunningTick(run, window, 0)};
    run.timer = &timer;
    window = loopTestWindow();
    ASSERT_NE(window, nullptr);
    timer.setInterval(1);
    timer.setEnabled(true);
    // The timer falls due (unseen: a wait would take its signal), then the
    // message is queued behind it.
    Sleep(20);
    PostMessageW(window, WM_APP, 0, reinterpret_cast<LPARAM>(&run));
    EXPECT_EQ(runMessageLoop(window, nullptr, timer), 0);
    EXPECT_GE(run.ticksBeforeMessage, 0);
    EXPECT_LE(run.ticksBeforeMessage, 2)
        << "the message waited for " << run.ticksBeforeMessage << " ticks";
    DestroyWindow(window);
}

// The same for a message queued while the loop runs, from the fifth tick on:
// each wait then finds the timer due, and the loop looks at the queue
// before it waits again.
TEST(MessageLoop, TakesInputQueuedWhileATimerIsAlwaysDue) {
    constexpr int PostedAt = 5;
    LoopRun run;
    HWND window = nullptr;
    Win32Timer timer{"Timer1", overrunningTick(run, window, PostedAt)};
    run.timer = &timer;
    window = loopTestWindow();
    ASSERT_NE(window, nullptr);
    timer.setInterval(1);
    timer.setEnabled(true);
    EXPECT_EQ(runMessageLoop(window, nullptr, timer), 0);
    EXPECT_GE(run.ticksBeforeMessage, PostedAt);
    EXPECT_LE(run.ticksBeforeMessage - PostedAt, 2)
        << "the message waited for " << run.ticksBeforeMessage - PostedAt << " ticks";
    DestroyWindow(window);
}

// A system error reaches the user whole, in the user's language: in French
// its accented letters too, which the ANSI text of std::system_error holds in
// code page 1252. The suite runs this once as it finds the user's language
// and once in French (win32_startup_failure_french).
TEST(StartupFailure, SaysTheSystemsWordsWholeInTheUsersLanguage) {
    const struct {
        LANGID language;
        const wchar_t* text;
    } languages[] = {
        {LANG_ENGLISH, L"Ostavrin cannot start: cannot create the phase timer: Access denied."},
        {LANG_FRENCH,
         L"Ostavrin cannot start: cannot create the phase timer: Acc\u00e8s refus\u00e9."},
    };
    const LANGID language = PRIMARYLANGID(GetUserDefaultUILanguage());
    for (const auto& [expected, text] : languages)
        if (language == expected) {
            const std::system_error error(ERROR_ACCESS_DENIED, std::system_category(),
                                          "cannot create the phase timer");
            EXPECT_EQ(startupFailureText(error), text);
            return;
        }
    GTEST_SKIP() << "no expected text in language " << language;
}

TEST(StartupFailure, SaysTheProgramsOwnWordsAsUtf8) {
    EXPECT_EQ(startupFailureText(std::runtime_error("the font \xe2\x80\x9c"
                                                    "1\xe2\x80\x9d is missing")),
              L"Ostavrin cannot start: the font \u201c1\u201d is missing");
    // An error the system has no words for is named by its number.
    EXPECT_EQ(systemMessage(0xE0001234), L"error 3758101044");
}

} // namespace
} // namespace ostavrin::runtime
