// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "page_timer.h"

#include "page.h"

#include <chrono>

namespace ostavrin::web {

using runtime::PhaseClock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Rounds to the nearest tick. Cutting off instead could put a time that has been through a double
// one tick early.
PhaseClock::time_point pageTime(double milliseconds) {
    return PhaseClock::time_point(
        std::chrono::round<PhaseClock::duration>(Milliseconds(milliseconds)));
}

double pageMilliseconds(PhaseClock::time_point time) {
    return Milliseconds(time.time_since_epoch()).count();
}

PhaseClock::time_point pageNow() {
    return pageTime(page_now());
}

PageTimer::PageTimer(std::string name, std::function<void()> onTimer)
    : schedule_(std::move(name), std::move(onTimer), [](std::optional<PhaseClock::time_point> due) {
          // A negative time tells the page to arm nothing.
          page_alarm(due ? pageMilliseconds(*due) : -1);
          return true;
      }) {
    // The schedule has to read the same clock that page_alarm() counts on, or its due times would
    // mean other moments to the page.
    schedule_.setClock(pageNow);
}

} // namespace ostavrin::web
