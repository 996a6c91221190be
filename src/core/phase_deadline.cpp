// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "phase_deadline.h"

namespace ostavrin::runtime {

// Anchors the next period to the tick being handled, or to now when that is not possible.
std::optional<PhaseClock::time_point> nextDue(PhaseClock::time_point now,
                                              std::chrono::milliseconds interval,
                                              std::optional<PhaseClock::time_point> tickDue) {
    if (interval <= std::chrono::milliseconds::zero())
        return std::nullopt;
    // At 500 ms, a tick due at 1000 and handled at 1020 gives 1500; handled at 1500, it gives
    // 2000.
    if (tickDue && now - *tickDue < interval)
        return *tickDue + interval;
    return now + interval;
}

} // namespace ostavrin::runtime
