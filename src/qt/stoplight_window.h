// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/direction.h"
#include "core/session.h"
#include "qt/accessibility.h"
#include "qt/announcer.h"
#include "qt/core_names.h"
#include "qt/key_input.h"
#include "qt/qt_controls.h"

#include <QAccessible>
#include <QFont>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace ostavrin::qt {
class LampHousing;
class LampWidget;
} // namespace ostavrin::qt

namespace ostavrin::qt {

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
    // Passes the keys and pointer presses of the window to the session.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    // Lays the window out at the user's font and zoom.
    void applyScale();
    // The most the window may be zoomed on its screen (see largestZoom).
    int largestFittingZoom() const;
    // The row of the layout table whose control `object` is, if any.
    std::optional<std::size_t> rowOf(const QObject* object) const;

    // Frontend
    void post(Task task) override;
    void postAfter(std::chrono::milliseconds delay, Task task) override;
    Clock::time_point now() const override { return Clock::now(); }
    void showReport(const ReportView& report, Task dismissed) override;
    void focusAndSelect(signal::BoxIndex box) override;
    void focus(std::size_t row) override;
    void showFocusCue(bool shown) override;
    void setZoom(int percent) override;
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
    std::array<std::unique_ptr<QtPictureBox>, 3> lamps_;
    std::array<LampWidget*, 3> lampWidgets_{};
    LampHousing* housing_ = nullptr;
    KeyTranslation keys_;
    std::array<std::unique_ptr<QtTextBox>, 3> boxes_;
    std::array<QLineEdit*, 3> boxWidgets_{};
    std::unique_ptr<QtCommandButton> command1_;
    QtTimer* timer1_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<Session> session_;

    // The context of every connection from a control to the logic. Declared
    // last, it goes first: when the window closes, the controls' last events
    // (a focus moving as they are deleted) reach nothing.
    QObject wiring_;
};

} // namespace ostavrin::qt
