// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "announcement.h"

#include "phase_table.h"

namespace ostavrin::signal {

std::optional<std::string_view> announcementAfter(Cause cause, SignalView before,
                                                  SignalView after) {
    switch (cause) {
    case Cause::Press:
        // A press that leaves the signal running or stopped as it was is not announced.
        if (after.running == before.running)
            return std::nullopt;
        return after.running ? StartedAnnouncement : StoppedAnnouncement;
    case Cause::Tick:
        if (!after.running || after.lightState == before.lightState)
            return std::nullopt;
        // phaseOf points into PhaseTable, so the subtraction gives the row: state 3 is row 2,
        // "Red". A state outside 1..3 gives null and no announcement.
        if (const Phase* lit = phaseOf(after.lightState))
            return PhaseAnnouncements[static_cast<std::size_t>(lit - PhaseTable.data())];
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace ostavrin::signal
