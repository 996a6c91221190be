// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "lamp_records.h"
#include "win32/core_names.h"

namespace ostavrin::win32::lamp_records {

thread_local std::vector<Lamp> lamps;
thread_local std::vector<Parent> parents;
thread_local HWND focusedLamp = nullptr;

// The pointer leads into the vector: adding or erasing a lamp may leave it dangling, so look it up
// again afterwards.
Lamp* findLamp(HWND window) {
    for (Lamp& lamp : lamps)
        if (lamp.window == window)
            return &lamp;
    return nullptr;
}

Parent* findParent(HWND window) {
    for (Parent& parent : parents)
        if (parent.window == window)
            return &parent;
    return nullptr;
}

Parent& parentOf(HWND window) {
    for (Parent& parent : parents)
        if (parent.window == window)
            return parent;
    // Growing the vector may move every record, which ends the pointers and references taken
    // earlier.
    return parents.emplace_back(Parent{window});
}

const Lamp* housingHolding(const Lamp& lamp) {
    return lamp.housing != nullptr ? findLamp(lamp.housing) : nullptr;
}

// The first lamp of the window that names a housing decides; null also if that housing has no
// record.
Lamp* housingOf(HWND window) {
    for (const Lamp& lamp : lamps)
        if (lamp.parent == window && lamp.housing != nullptr)
            return findLamp(lamp.housing);
    return nullptr;
}

} // namespace ostavrin::win32::lamp_records
