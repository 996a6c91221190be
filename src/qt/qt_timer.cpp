// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "qt_timer.h"
#include "qt/core_names.h"

#include <utility>

namespace ostavrin::qt {

QtTimer::QtTimer(QObject* parent, std::string name, std::function<void()> onTimer)
    : QObject(parent), alarm_([this](PhaseClock::time_point due) { schedule_.tick(due); }),
      schedule_(name, std::move(onTimer), [this](std::optional<PhaseClock::time_point> due) {
          if (due && !manual_)
              alarm_.ringAt(*due);
          else
              alarm_.cancel();
          return true; // the alarm falls back to the toolkit's timer, never fails
      }) {
    setObjectName(QString::fromStdString(name));
}

void QtTimer::setManualTicks(bool manual) {
    manual_ = manual;
    schedule_.restart();
}

} // namespace ostavrin::qt
