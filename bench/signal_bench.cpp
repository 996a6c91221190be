// Timing benchmarks of the real window: real Qt controls on the offscreen
// platform, the real event loop and the real timer.
//
// usage: signal_bench phases|idle|fast|soak [TICKS]
// Prints Markdown table rows: what, figure, target, met.

#include "bench_support.h"
#include "runtime/qt/lamp_widget.h"
#include "window/qt/stoplight_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/prctl.h>

namespace {

using namespace ostavrin;
using bench::Clock;

// The window, and a time stamp at each moment a lamp actually lights.
class Rig {
  public:
    Rig() {
        window_.show();
        (void)QTest::qWaitForWindowExposed(&window_);
        window_.activateWindow();
        (void)QTest::qWaitForWindowActive(&window_);
        for (int lamp = 0; lamp < 3; ++lamp) {
            auto* widget =
                window_.findChild<runtime::LampWidget*>(QStringLiteral("Picture%1").arg(lamp + 1));
            QObject::connect(widget, &runtime::LampWidget::backColorChanged,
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

    void setTimerType(Qt::TimerType type) { timer1().setTimerType(type); }

    runtime::QtTimer& timer1() { return *window_.findChild<runtime::QtTimer*>("Timer1"); }
    QPushButton* button() { return window_.findChild<QPushButton*>("Command1"); }
    void click() { QTest::mouseClick(button(), Qt::LeftButton); }
    bool running() { return timer1().enabled(); }

    // Runs the event loop until `done` says so after a lamp lights, or the
    // time runs out.
    void runUntil(std::function<bool()> done, int timeoutMs) {
        done_ = std::move(done);
        QTimer::singleShot(timeoutMs, &loop_, &QEventLoop::quit);
        loop_.exec();
        done_ = nullptr;
    }

    // Each phase's length minus its typed duration, in ms, from the changes
    // seen so far (the first phase, begun by the click, is not counted).
    std::vector<double> phaseErrors() const {
        std::vector<double> errors;
        for (std::size_t i = 1; i < changes_.size(); ++i) {
            const double length = bench::milliseconds(changes_[i].at - changes_[i - 1].at);
            errors.push_back(length - durations_[static_cast<std::size_t>(changes_[i - 1].lamp)]);
        }
        return errors;
    }

    std::size_t changes() const { return count_; }
    // For long runs: count the changes without keeping their times, so that
    // the benchmark's own record does not grow the memory it measures.
    void keepTimes(bool keep) { keepTimes_ = keep; }
    window::StoplightWindow& window() { return window_; }

  private:
    struct Change {
        Clock::time_point at;
        int lamp;
    };
    void lit(int lamp) {
        ++count_;
        if (keepTimes_)
            changes_.push_back({Clock::now(), lamp});
        if (done_ && done_())
            loop_.quit();
    }

    window::StoplightWindow window_;
    std::array<int, 3> durations_{3000, 500, 1500};
    std::vector<Change> changes_;
    std::size_t count_ = 0;
    bool keepTimes_ = true;
    std::function<bool()> done_;
    QEventLoop loop_;
};

struct Spread {
    double median, p99, max;
};

Spread absoluteSpread(std::vector<double> errors) {
    for (double& e : errors)
        e = std::abs(e);
    return {bench::quantile(errors, 0.5), bench::quantile(errors, 0.99), bench::maximum(errors)};
}

Spread measurePhases(Qt::TimerType type, const std::array<int, 3>& durations, std::size_t phases) {
    Rig rig;
    rig.setTimerType(type);
    rig.setDurations(durations);
    rig.click();
    const int budget = (durations[0] + durations[1] + durations[2]) * int(phases) / 3 * 2 + 5000;
    rig.runUntil([&] { return rig.changes() > phases; }, budget);
    rig.click();
    return absoluteSpread(rig.phaseErrors());
}

// The physical limit: the same durations slept by the bare kernel, with no
// toolkit, in a process whose timer slack is as small as the program's.
std::vector<double> bareSleepErrors(const std::array<int, 3>& durations, std::size_t phases) {
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::vector<double> errors;
    for (std::size_t i = 0; i < phases; ++i) {
        const int ms = durations[i % 3];
        const timespec wait{ms / 1000, (ms % 1000) * 1000000L};
        const auto before = Clock::now();
        ppoll(nullptr, 0, &wait, nullptr);
        errors.push_back(bench::milliseconds(Clock::now() - before) - ms);
    }
    return errors;
}

std::string spreadText(const Spread& s) {
    return bench::format("%.3f", s.median) + " / " + bench::format("%.3f", s.p99) + " / " +
           bench::format("%.3f", s.max);
}

void phases() {
    struct Drive {
        const char* name;
        std::array<int, 3> durations;
        std::size_t phases;
    };
    const Drive drives[] = {{"short 40/20/30 ms, 300 phases", {40, 20, 30}, 300},
                            {"default 3000/500/1500 ms, 9 phases", {3000, 500, 1500}, 9}};
    for (const Drive& drive : drives) {
        const Spread precise = measurePhases(Qt::PreciseTimer, drive.durations, drive.phases);
        const Spread coarse = measurePhases(Qt::CoarseTimer, drive.durations, drive.phases);
        const Spread bare = absoluteSpread(bareSleepErrors(drive.durations, drive.phases));
        bench::row(std::string("Phase error (median / p99 / max, ms), ") + drive.name +
                       ", precise timer",
                   spreadText(precise), "median <= 0.5, p99 <= 2",
                   precise.median <= 0.5 && precise.p99 <= 2);
        bench::row(std::string("Phase error, same drive, coarse timer (for reference)"),
                   spreadText(coarse) + " (p99 " +
                       bench::format("%.0f", coarse.p99 / std::max(precise.p99, 1e-3)) +
                       "x the precise)",
                   "", true);
        bench::row("Phase error, same durations slept by the bare kernel (physical limit)",
                   spreadText(bare), "", true);
    }
}

void idle() {
    Rig rig;
    rig.click();
    const bench::Usage before = bench::usageNow();
    const auto start = Clock::now();
    rig.runUntil([] { return false; }, 10000);
    const double wall = bench::milliseconds(Clock::now() - start) / 1000;
    const bench::Usage after = bench::usageNow();
    rig.click();
    const double share = (after.cpuSeconds - before.cpuSeconds) / wall * 100;
    const double wakeups = double(after.voluntarySwitches - before.voluntarySwitches) / wall;
    bench::row("Idle CPU while cycling at the defaults for 10 s (% of one core)",
               bench::format("%.3f%%", share), "<= 0.2%", share <= 0.2);
    bench::row("Wake-ups while cycling at the defaults (voluntary context switches per s)",
               bench::format("%.1f", wakeups), "", true);
}

void fast() {
    Rig rig;
    rig.setDurations({1, 1, 1});
    rig.click();
    const auto start = Clock::now();
    rig.runUntil([] { return false; }, 10000);
    const double seconds = bench::milliseconds(Clock::now() - start) / 1000;
    const double perSecond = double(rig.changes()) / seconds;
    std::vector<double> lateness = rig.phaseErrors();
    rig.click();
    const std::vector<double> bare = bareSleepErrors({1, 1, 1}, 3000);
    double bareTotal = 0;
    for (double e : bare)
        bareTotal += 1 + e;
    bench::row("Fast cycling, 1 ms phases for 10 s (phases per second, ideal 1000)",
               bench::format("%.0f", perSecond), ">= 950", perSecond >= 950);
    bench::row("Fast cycling limit: back-to-back 1 ms bare kernel sleeps per second",
               bench::format("%.0f", 1000.0 * double(bare.size()) / bareTotal), "", true);
    bench::row("Fast cycling lateness (median / p99 / max, ms)",
               bench::format("%.3f", bench::quantile(lateness, 0.5)) + " / " +
                   bench::format("%.3f", bench::quantile(lateness, 0.99)) + " / " +
                   bench::format("%.3f", bench::maximum(lateness)),
               "", true);

    // A click comes through the event queue, behind whatever ticks wait there.
    std::vector<double> stops;
    for (int sample = 0; sample < 20; ++sample) {
        rig.click();
        rig.runUntil([] { return false; }, 100);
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
               bench::format("%.3f", bench::quantile(stops, 0.5)) + " / " +
                   bench::format("%.3f", bench::maximum(stops)),
               "<= 20", bench::maximum(stops) <= 20);
}

void soak(long ticks) {
    Rig rig;
    rig.keepTimes(false);
    rig.setDurations({1, 1, 1});
    rig.click();
    constexpr long WarmUp = 10000;
    constexpr long SampleEvery = 5000;
    std::vector<long> samples;
    rig.runUntil(
        [&] {
            const long seen = long(rig.changes());
            if (seen >= WarmUp && seen % SampleEvery == 0)
                samples.push_back(bench::statusKilobytes("VmRSS"));
            return seen >= ticks;
        },
        int(ticks * 10 + 60000));
    rig.click();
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: signal_bench phases|idle|fast|soak [TICKS]\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (mode == "phases")
        phases();
    else if (mode == "idle")
        idle();
    else if (mode == "fast")
        fast();
    else if (mode == "soak")
        soak(argc > 2 ? std::atol(argv[2]) : 100000);
    else {
        std::fprintf(stderr, "signal_bench: unknown benchmark '%s'\n", argv[1]);
        return 2;
    }
    return 0;
}
