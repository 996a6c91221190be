// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Timing benchmarks of the real window: real Qt controls on the offscreen
// platform, the real event loop and the real timer, each beside the kernel's
// own sleeps of the same durations, taken in turns in the same run.
//
// usage: signal_bench phases|idle|fast|paste|soak [TICKS [MINUTES]]
// Prints Markdown table rows: what, figure, target, met.

#include "bench_support.h"
#include "qt/lamp_widget.h"
#include "qt/qt_controls.h"
#include "qt/stoplight_window.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <sys/prctl.h>

namespace {

using namespace ostavrin;
using bench::Clock;
using bench::format;

// One run of the signal from a press of "Start Timer": the moment the press
// reached the button (its mouse button's release, which makes the click), and
// each lamp change after it.
struct Run {
    struct Change {
        Clock::time_point at;
        int lamp; // 0 green, 1 yellow, 2 red
    };
    Clock::time_point press;
    int startLamp = 0; // the lamp lit by the press
    std::vector<Change> changes;
};

// Stamps the moment a mouse button is released over the watched widget.
class ReleaseStamp : public QObject {
  public:
    explicit ReleaseStamp(Clock::time_point& into) : into_(into) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            into_ = Clock::now();
        return false;
    }

  private:
    Clock::time_point& into_;
};

// The window, and a time stamp at each moment a lamp actually lights.
class Rig {
  public:
    Rig() {
        timeout_.setSingleShot(true);
        QObject::connect(&timeout_, &QTimer::timeout, &loop_, &QEventLoop::quit);
        button()->installEventFilter(&releaseStamp_);
        window_.show();
        (void)QTest::qWaitForWindowExposed(&window_);
        window_.activateWindow();
        (void)QTest::qWaitForWindowActive(&window_);
        for (int lamp = 0; lamp < 3; ++lamp) {
            auto* widget =
                window_.findChild<qt::LampWidget*>(QStringLiteral("Picture%1").arg(lamp + 1));
            QObject::connect(widget, &qt::LampWidget::backColorChanged,
                             [this, lamp](const QColor& colour) {
                                 if (colour != Qt::black)
                                     lit(lamp);
                             });
        }
    }

    void setDurations(const std::array<int, 3>& ms) {
        durations_ = ms;
        for (int i = 0; i < 3; ++i)
            window_.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1))
                ->setText(QString::number(ms[i]));
    }
    const std::array<int, 3>& durations() const { return durations_; }

    qt::QtTimer& timer1() { return *window_.findChild<qt::QtTimer*>("Timer1"); }
    QPushButton* button() { return window_.findChild<QPushButton*>("Command1"); }
    void click() { QTest::mouseClick(button(), Qt::LeftButton); }
    bool running() { return timer1().enabled(); }

    // Presses "Start Timer", runs the event loop until `phases` lamp changes
    // have been seen or `seconds` have passed, and presses "Stop Timer".
    Run cycle(std::size_t phases, double seconds) {
        run_ = Run{};
        run_.changes.reserve(keepTimes_ ? phases + 1 : 0);
        wanted_ = count_ + phases;
        pressing_ = true;
        click();
        pressing_ = false;
        run_.press = released_;
        run_.startLamp = lastLamp_;
        timeout_.start(int(seconds * 1000));
        loop_.exec();
        timeout_.stop();
        click();
        return std::move(run_);
    }

    std::size_t changes() const { return count_; }
    // For long runs: count the changes without keeping their times, so that
    // the benchmark's own record does not grow the memory it measures.
    void keepTimes(bool keep) { keepTimes_ = keep; }
    std::function<void(std::size_t)> onChange;

  private:
    bool done() const { return count_ >= wanted_; }
    void lit(int lamp) {
        lastLamp_ = lamp;
        // The press re-shows its phase: the start of the run, not a change.
        if (pressing_ || !running())
            return;
        ++count_;
        if (keepTimes_)
            run_.changes.push_back({Clock::now(), lamp});
        if (onChange)
            onChange(count_);
        if (done())
            loop_.quit();
    }

    qt::StoplightWindow window_;
    std::array<int, 3> durations_{3000, 500, 1500};
    Run run_;
    std::size_t count_ = 0;
    std::size_t wanted_ = 0;
    int lastLamp_ = 0; // green is lit at start-up
    bool pressing_ = false;
    bool keepTimes_ = true;
    QEventLoop loop_;
    QTimer timeout_;
    Clock::time_point released_;
    ReleaseStamp releaseStamp_{released_};
};

// Phases, each with its signed error and the typed duration and lamp it
// belongs to.
struct Phases {
    std::vector<double> errors;   // length minus typed duration, ms
    std::vector<int> durations;   // the typed duration of each
    std::vector<int> lamps;       // 0 green, 1 yellow, 2 red
    std::vector<double> lateness; // each lamp change minus press + sum of durations, ms
    double lengthSum = 0;         // ms
    void add(double length, int duration, int lamp) {
        errors.push_back(length - duration);
        durations.push_back(duration);
        lamps.push_back(lamp);
        lengthSum += length;
    }
};

// A run's phases: the first begins at the press, each ends at a lamp change.
void addRun(Phases& into, const Run& run, const std::array<int, 3>& durations) {
    Clock::time_point begin = run.press;
    int lamp = run.startLamp;
    double due = 0;
    for (const Run::Change& change : run.changes) {
        const int duration = durations[std::size_t(lamp)];
        into.add(bench::milliseconds(change.at - begin), duration, lamp);
        due += duration;
        into.lateness.push_back(bench::milliseconds(change.at - run.press) - due);
        begin = change.at;
        lamp = change.lamp;
    }
}

// The kernel's own sleep of each duration, relative to the moment it
// starts, back to back: what one wait of that length costs at the least.
void relativeSleeps(Phases& into, const std::vector<int>& durations) {
    int lamp = 0;
    for (const int ms : durations) {
        const auto before = Clock::now();
        bench::sleepFor(std::chrono::milliseconds(ms));
        into.add(bench::milliseconds(Clock::now() - before), ms, lamp);
        lamp = (lamp + 1) % 3;
    }
}

// Absolute sleeps back to back, each until its due moment (the start plus
// the durations before it): the most a cycle of those phases can reach.
void absoluteSleeps(Phases& into, const std::vector<int>& durations) {
    const auto start = Clock::now();
    auto previous = start;
    auto due = start;
    int lamp = 0;
    for (const int ms : durations) {
        due += std::chrono::milliseconds(ms);
        bench::sleepUntil(due);
        const auto now = Clock::now();
        into.add(bench::milliseconds(now - previous), ms, lamp);
        into.lateness.push_back(bench::milliseconds(now - due));
        previous = now;
        lamp = (lamp + 1) % 3;
    }
}

struct Spread {
    double median, p99, max;
};

Spread absoluteSpread(std::vector<double> errors) {
    for (double& e : errors)
        e = std::abs(e);
    return {bench::quantile(errors, 0.5), bench::quantile(errors, 0.99), bench::maximum(errors)};
}

std::string spreadText(const Spread& s) {
    return format("%.3f", s.median) + " / " + format("%.3f", s.p99) + " / " + format("%.3f", s.max);
}

// The median signed error of the phases of each duration, "3000: +0.012".
std::string signedByDuration(const Phases& p, const std::array<int, 3>& durations) {
    std::string text;
    for (const int d : durations) {
        std::vector<double> mine;
        for (std::size_t i = 0; i < p.errors.size(); ++i)
            if (p.durations[i] == d)
                mine.push_back(p.errors[i]);
        text += (text.empty() ? "" : ", ") + std::to_string(d) + ": " +
                format("%+.3f", bench::quantile(mine, 0.5));
    }
    return text;
}

double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

void phases() {
    struct Drive {
        const char* name;
        std::array<int, 3> durations;
        std::size_t blocks, cyclesPerBlock;
        double medianTarget, tailTarget;
        bool tailIsMax; // the target bounds the max, else the p99
    };
    const Drive drives[] = {
        {"default 3000/500/1500 ms", {3000, 500, 1500}, 10, 1, 0.2, 1, true},
        {"short 40/20/30 ms", {40, 20, 30}, 10, 10, 0.2, 1, false},
    };
    for (const Drive& drive : drives) {
        Rig rig;
        rig.setDurations(drive.durations);
        Phases program, absolute, relative;
        const std::size_t perBlock = 3 * drive.cyclesPerBlock;
        const double blockSeconds =
            double(drive.durations[0] + drive.durations[1] + drive.durations[2]) *
            double(drive.cyclesPerBlock) / 1000;
        std::vector<int> typed;
        for (std::size_t i = 0; i < perBlock; ++i)
            typed.push_back(drive.durations[i % 3]);
        // In turns: one block of the program, then the same durations slept.
        for (std::size_t block = 0; block < drive.blocks; ++block) {
            addRun(program, rig.cycle(perBlock, blockSeconds * 2 + 5), drive.durations);
            absoluteSleeps(absolute, typed);
            relativeSleeps(relative, typed);
        }
        const Spread p = absoluteSpread(program.errors);
        const Spread a = absoluteSpread(absolute.errors);
        const Spread r = absoluteSpread(relative.errors);
        const Spread late = absoluteSpread(program.lateness);
        const double tail = drive.tailIsMax ? p.max : p.p99;
        const std::string what =
            std::string(drive.name) + ", " + std::to_string(program.errors.size()) + " phases";
        bench::row(
            "Phase error (median / p99 / max of absolute error, ms), " + what,
            spreadText(p) + " (signed median " + signedByDuration(program, drive.durations) + ")",
            "median <= " + format("%.1f", drive.medianTarget) +
                (drive.tailIsMax ? ", max <= " : ", p99 <= ") + format("%.0f", drive.tailTarget),
            p.median <= drive.medianTarget && tail <= drive.tailTarget);
        bench::row("Reference, same run: the same durations slept by absolute clock_nanosleep "
                   "(TIMER_ABSTIME), each due at the start plus the durations before it",
                   spreadText(a) + " (signed median " +
                       signedByDuration(absolute, drive.durations) + ")",
                   "", true);
        bench::row("Second reference, same run: relative clock_nanosleep of each duration, one "
                   "wake-up worse than the limit",
                   spreadText(r) + " (signed median " +
                       signedByDuration(relative, drive.durations) + ")",
                   "", true);
        bench::row("Lateness of each lamp change against press + sum of durations (median / p99 "
                   "/ max, ms), " +
                       what,
                   spreadText(late), "", true);
        if (drive.tailIsMax) {
            // 3 phases per 5 s cycle: 2160 phases an hour.
            const double perHour =
                3600.0 * 1000 * double(program.errors.size()) / program.lengthSum;
            bench::row("Reference: drift a cycle would have that counts each phase from its "
                       "wake-up (mean relative-sleep error x phases per hour, ms per hour)",
                       format("%.0f", mean(relative.errors) * perHour), "", true);
        }
    }
}

void idle() {
    Rig rig;
    constexpr double Seconds = 20;
    const bench::Usage before = bench::usageNow();
    const auto start = Clock::now();
    const Run run = rig.cycle(1000, Seconds);
    const double wall = bench::milliseconds(Clock::now() - start) / 1000;
    const bench::Usage after = bench::usageNow();
    const double share = (after.cpuSeconds - before.cpuSeconds) / wall * 100;
    const long wakeups = after.voluntarySwitches - before.voluntarySwitches;
    const std::size_t phases = run.changes.size();
    bench::row("Idle CPU while cycling at the defaults for 20 s (% of one core)",
               format("%.4f%%", share), "<= 0.02%", share <= 0.02);
    // The bench's own end of the run is one more.
    bench::row("Wake-ups while cycling at the defaults for 20 s (voluntary context switches / "
               "lamp changes)",
               std::to_string(wakeups) + " / " + std::to_string(phases),
               "one per phase (+1 for the run's end)", wakeups <= long(phases) + 1);
}

// Mean length of the phases of each lamp (ms).
std::array<double, 3> meanLengths(const Phases& p) {
    std::array<double, 3> sum{};
    std::array<int, 3> count{};
    for (std::size_t i = 0; i < p.errors.size(); ++i) {
        const auto lamp = std::size_t(p.lamps[i]);
        sum[lamp] += p.durations[i] + p.errors[i];
        ++count[lamp];
    }
    for (std::size_t lamp = 0; lamp < 3; ++lamp)
        sum[lamp] = count[lamp] ? sum[lamp] / count[lamp] : 0;
    return sum;
}

std::string lengthsText(const Phases& p) {
    const auto m = meanLengths(p);
    return format("%.4f", m[0]) + " / " + format("%.4f", m[1]) + " / " + format("%.4f", m[2]);
}

void fast() {
    Rig rig;
    rig.setDurations({1, 1, 1});
    Phases program, absolute, relative;
    constexpr int Blocks = 5;
    for (int block = 0; block < Blocks; ++block) {
        addRun(program, rig.cycle(2000, 10), rig.durations());
        absoluteSleeps(absolute, std::vector<int>(1000, 1));
        relativeSleeps(relative, std::vector<int>(1000, 1));
    }
    const auto perSecond = [](const Phases& p) {
        return 1000.0 * double(p.errors.size()) / p.lengthSum;
    };
    const double rate = perSecond(program);
    const auto lengths = meanLengths(program);
    const bool within =
        std::ranges::all_of(lengths, [](double m) { return std::abs(m - 1) <= 0.01; });
    bench::row("Fast cycling, 1 ms phases, " + std::to_string(program.errors.size()) +
                   " phases in 5 runs: phases per second / mean length of green, yellow, red (ms)",
               format("%.1f", rate) + " / " + lengthsText(program),
               ">= 990, each within 1% of 1 ms", rate >= 990 && within);
    bench::row("Reference, same run: absolute clock_nanosleep (TIMER_ABSTIME) 1 ms apart",
               format("%.1f", perSecond(absolute)) + " / " + lengthsText(absolute), "", true);
    bench::row("Second reference, same run: back-to-back relative 1 ms clock_nanosleep",
               format("%.1f", perSecond(relative)) + " / " + lengthsText(relative), "", true);
    bench::row("Fast cycling phase error (median / p99 / max of absolute error, ms): program",
               spreadText(absoluteSpread(program.errors)), "", true);
    bench::row("Reference, same run: absolute sleeps' phase error",
               spreadText(absoluteSpread(absolute.errors)), "", true);

    // A click comes through the event queue, behind whatever ticks wait there.
    std::vector<double> stops;
    for (int sample = 0; sample < 20; ++sample) {
        rig.click();
        QTest::qWait(100);
        QPushButton* button = rig.button();
        const QPointF at = button->rect().center();
        const auto posted = Clock::now();
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at,
                                                            button->mapToGlobal(at), Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                            button->mapToGlobal(at), Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
        while (rig.running())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        stops.push_back(bench::milliseconds(Clock::now() - posted));
    }
    bench::row("Click to stopped while cycling at 1 ms (median / max of 20, ms)",
               format("%.3f", bench::quantile(stops, 0.5)) + " / " +
                   format("%.3f", bench::maximum(stops)),
               "<= 20", bench::maximum(stops) <= 20);
}

// A long text pasted into a box: how long the paste holds the window (the
// box takes the text and shows it), and what each tick that enters the box's
// phase costs afterwards. The text is a duration of 10 s with leading zeros,
// which converts; the ticks are delivered by hand, timed one by one.
void paste() {
    Rig rig;
    rig.setDurations({10000, 10000, 10000});
    QLineEdit* box = rig.button()->window()->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* green = rig.button()->window()->findChild<qt::LampWidget*>("Picture1");
    for (const int length : {2, 100 * 1024, 1024 * 1024}) {
        const QString text = length == 2 ? QStringLiteral("10")
                                         : QString(length - 5, u'0') + QStringLiteral("10000");
        QGuiApplication::clipboard()->setText(text);
        QCoreApplication::processEvents();
        std::vector<double> pastes;
        for (int sample = 0; sample < 5; ++sample) {
            box->setFocus();
            box->selectAll();
            const auto before = Clock::now();
            box->paste();
            box->repaint();
            QCoreApplication::processEvents();
            pastes.push_back(bench::milliseconds(Clock::now() - before));
        }
        QTest::mouseClick(green, Qt::LeftButton);
        rig.click();
        std::vector<double> ticks;
        for (int tick = 0; tick < 90; ++tick) {
            const auto before = Clock::now();
            rig.timer1().deliverTick();
            const double took = bench::milliseconds(Clock::now() - before);
            if (green->backColor() != Qt::black)
                ticks.push_back(took);
            QCoreApplication::processEvents();
        }
        rig.click();
        const std::string what =
            length == 2 ? std::string("2 characters") : std::to_string(length / 1024) + " KiB";
        bench::row("A duration of " + what +
                       " pasted into a box: the paste, shown (median / max of 5, ms) / each "
                       "tick entering its phase afterwards (median / max of " +
                       std::to_string(ticks.size()) + ", ms)",
                   format("%.3f", bench::quantile(pastes, 0.5)) + " / " +
                       format("%.3f", bench::maximum(pastes)) + " / " +
                       format("%.4f", bench::quantile(ticks, 0.5)) + " / " +
                       format("%.4f", bench::maximum(ticks)),
                   "", true);
    }
}

// The slope of y over x that outliers do not sway (Theil-Sen): the median
// of the slopes between every pair of points. One wake-up late by a few
// milliseconds near either end would tilt a least-squares line by as much.
double robustSlope(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<double> slopes;
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = i + 1; j < x.size(); ++j)
            if (x[j] != x[i])
                slopes.push_back((y[j] - y[i]) / (x[j] - x[i]));
    return bench::quantile(slopes, 0.5);
}

void soak(long ticks, double minutes) {
    {
        Rig rig;
        rig.keepTimes(false);
        rig.setDurations({1, 1, 1});
        constexpr std::size_t WarmUp = 10000;
        constexpr std::size_t SampleEvery = 5000;
        std::vector<long> samples;
        rig.onChange = [&](std::size_t seen) {
            if (seen >= WarmUp && seen % SampleEvery == 0)
                samples.push_back(bench::statusKilobytes("VmRSS"));
        };
        rig.cycle(std::size_t(ticks), double(ticks) / 100 + 60);
        const long ran = long(rig.changes());
        long growth = 0;
        for (long s : samples)
            growth = std::max(growth, s - samples.front());
        bench::row("Soak: ticks at 1 ms phases", std::to_string(ran), ">= " + std::to_string(ticks),
                   ran >= ticks);
        bench::row("Soak: resident memory growth after warm-up (KiB, " +
                       std::to_string(samples.size()) + " samples)",
                   std::to_string(growth), "<= 1024", growth <= 1024);
    }

    // The default cycle for `minutes`: where the k-th lamp change falls
    // against the press plus the sum of the durations before it.
    Rig rig;
    const std::size_t phases = std::size_t(minutes * 60 / 5 * 3);
    const Run run = rig.cycle(phases, minutes * 60 + 30);
    Phases p;
    addRun(p, run, rig.durations());
    std::vector<double> at;
    for (const Run::Change& change : run.changes)
        at.push_back(bench::milliseconds(change.at - run.press) / 3600e3); // hours
    const double perHour = robustSlope(at, p.lateness);
    const double spanMinutes = at.empty() ? 0 : at.back() * 60;
    bench::row("Drift: lateness of the k-th lamp change against press + sum of durations over " +
                   format("%.1f", spanMinutes) + " min, " + std::to_string(p.lateness.size()) +
                   " changes (first / median / last / max, ms)",
               format("%.3f", p.lateness.empty() ? 0 : p.lateness.front()) + " / " +
                   format("%.3f", bench::quantile(p.lateness, 0.5)) + " / " +
                   format("%.3f", p.lateness.empty() ? 0 : p.lateness.back()) + " / " +
                   format("%.3f", bench::maximum(p.lateness)),
               "", true);
    bench::row("Drift per hour of default cycles (slope of that lateness, median of the slopes "
               "between every two changes, ms per hour)",
               format("%+.3f", perHour), "<= 1", std::abs(perHour) <= 1 && spanMinutes >= 10);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: signal_bench phases|idle|fast|paste|soak [TICKS [MINUTES]]\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // As the program does at start-up: wake-ups on time, so that the
    // references' sleeps are not lengthened by the default slack of 50 us.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    QApplication app(argc, argv);
    if (mode == "phases")
        phases();
    else if (mode == "idle")
        idle();
    else if (mode == "fast")
        fast();
    else if (mode == "paste")
        paste();
    else if (mode == "soak")
        soak(argc > 2 ? std::atol(argv[2]) : 100000, argc > 3 ? std::atof(argv[3]) : 10);
    else {
        std::fprintf(stderr, "signal_bench: unknown benchmark '%s'\n", argv[1]);
        return 2;
    }
    return 0;
}
