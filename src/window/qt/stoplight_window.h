// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/event_delivery.h"
#include "runtime/qt/accessibility.h"
#include "runtime/qt/qt_controls.h"
#include "signal/announcement.h"
#include "signal/form1.h"

#include <QLineEdit>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <deque>
#include <memory>
#include <optional>

namespace ostavrin::window {

// The program's one window: the controls of the layout table, wired to the
// signal logic through event delivery, and the report of run-time errors.
class StoplightWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StoplightWindow(QWidget* parent = nullptr);

    const signal::Form1& form() const { return *form_; }

  private:
    void buildControls();
    // Delivers a press or a tick, then tells a screen reader user what it
    // changed, if anything.
    void deliverAnnounced(signal::Cause cause, runtime::EventDelivery::Handler handler);
    signal::SignalView signalView() const;
    void handleUnhandledError(const runtime::RuntimeError& error);
    void showNextReport();
    void placeBesideTheSignal(QWidget& report) const;

    struct Report {
        QString message;
        std::optional<runtime::BoxIndex> box; // the duration box to correct
    };

    runtime::EventDelivery delivery_;
    std::array<std::unique_ptr<runtime::QtPictureBox>, 3> lamps_;
    std::array<std::unique_ptr<runtime::QtTextBox>, 3> boxes_;
    std::array<QLineEdit*, 3> boxWidgets_{};
    std::unique_ptr<runtime::QtCommandButton> command1_;
    runtime::QtTimer* timer1_ = nullptr;
    runtime::Announcer* announcer_ = nullptr;
    std::unique_ptr<signal::Form1> form_;
    std::deque<Report> reports_;
    bool reportShown_ = false;
    QRect signalArea_; // the housing and its lamps, in the window

    // The context of every connection from a control to the logic. Declared
    // last, it goes first: when the window closes, the controls' last events
    // (a focus moving as they are deleted) reach nothing.
    QObject wiring_;
};

} // namespace ostavrin::window
