// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/direction.h"
#include "core/session.h"
#include "qt/accessibility.h"
#include "qt/announcer.h"
#include "qt/qt_controls.h"

#include <QAccessible>
#include <QFont>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

#include <array>
#include <memory>

namespace ostavrin::runtime {
class LampWidget;
}

namespace ostavrin::window {

// The program's one window on Qt: the controls of the layout table, with the
// window session above them.
class StoplightWindow : public QWidget, public Frontend, public QAccessible::ActivationObserver {
    Q_OBJECT
  public:
    // `direction`: which way the window lies, as the user's language is written.
    explicit StoplightWindow(QWidget* parent = nullptr,
                             Direction direction = Direction::LeftToRight);
    ~StoplightWindow() override;

    const signal::Form1& form() const { return session_->form(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    // Lays the window out at the user's font and zoom.
    void applyScale();
    void setZoom(int percent);

    // Frontend
    void post(Task task) override;
    void postAfter(std::chrono::milliseconds delay, Task task) override;
    Clock::time_point now() const override { return Clock::now(); }
    void showReport(const ReportView& report, Task dismissed) override;
    void focusAndSelect(signal::BoxIndex box) override;
    void paintNow() override;
    void announce(std::string_view text) override;
    void showLampState(signal::LampIndex lamp, bool lit) override;
    void showStatus(std::string_view text) override;
    bool screenReaderListening() const override;

    // QAccessible::ActivationObserver
    void accessibilityActiveChanged(bool active) override;

    std::array<QWidget*, LayoutTable.size()> widgets_{};
    Direction direction_;
    QFont userFont_;
    int zoom_ = 100;
    int dpi_ = 96; // the layout's density: 96 scaled by the user's font and zoom
    std::array<std::unique_ptr<runtime::QtPictureBox>, 3> lamps_;
    std::array<runtime::LampWidget*, 3> lampWidgets_{};
    std::array<std::unique_ptr<runtime::QtTextBox>, 3> boxes_;
    std::array<QLineEdit*, 3> boxWidgets_{};
    std::unique_ptr<runtime::QtCommandButton> command1_;
    runtime::QtTimer* timer1_ = nullptr;
    runtime::Announcer* announcer_ = nullptr;
    std::unique_ptr<Session> session_;

    // The context of every connection from a control to the logic. Declared
    // last, it goes first: when the window closes, the controls' last events
    // (a focus moving as they are deleted) reach nothing.
    QObject wiring_;
};

} // namespace ostavrin::window
