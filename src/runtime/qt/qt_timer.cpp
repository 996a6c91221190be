// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "qt_timer.h"

#include "runtime/runtime_error.h"

#include <chrono>
#include <utility>

namespace ostavrin::runtime {

QtTimer::QtTimer(QObject* parent, std::string name, std::function<void()> onTimer)
    : QObject(parent), name_(std::move(name)), onTimer_(std::move(onTimer)),
      alarm_([this](PhaseClock::time_point due) { tick(due); }) {
    setObjectName(QString::fromStdString(name_));
}

void QtTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rearm();
}

void QtTimer::setInterval(std::int32_t milliseconds) {
    if (milliseconds < 0)
        throw RuntimeError(ErrorKind::InvalidPropertyValue, name_, "Interval",
                           std::to_string(milliseconds));
    interval_ = milliseconds;
    rearm();
}

void QtTimer::deliverTick() {
    const PhaseClock::time_point now = clock_();
    tick(due_ && *due_ <= now ? *due_ : now);
}

void QtTimer::setManualTicks(bool manual) {
    manual_ = manual;
    rearm();
}

void QtTimer::setClock(Clock clock) {
    clock_ = std::move(clock);
    rearm();
}

void QtTimer::rearm() {
    // The count starts over from every write; a zero period sends nothing.
    due_ =
        enabled_ ? nextDue(clock_(), std::chrono::milliseconds(interval_), tickDue_) : std::nullopt;
    if (tickDue_)
        rearmedInTick_ = true;
    if (due_ && !manual_)
        alarm_.ringAt(*due_);
    else
        alarm_.cancel();
}

void QtTimer::tick(PhaseClock::time_point due) {
    if (!enabled_)
        return;
    // Marks the span of this tick's handling with its due time, and restores
    // the outer span if a tick was delivered from inside another.
    struct Span {
        QtTimer& timer;
        std::optional<PhaseClock::time_point> outerDue;
        bool outerRearmed;
        ~Span() {
            timer.tickDue_ = outerDue;
            timer.rearmedInTick_ = outerRearmed;
        }
    } span{*this, std::exchange(tickDue_, due), std::exchange(rearmedInTick_, false)};
    onTimer_();
    // Nothing was written: the next tick comes one period after this one.
    if (!rearmedInTick_)
        rearm();
}

} // namespace ostavrin::runtime
