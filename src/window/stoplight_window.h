#pragma once

#include "runtime/event_delivery.h"
#include "runtime/qt/qt_controls.h"
#include "signal/form1.h"

#include <QString>
#include <QWidget>

#include <array>
#include <deque>
#include <memory>

namespace ostavrin::window {

// The program's one window: the controls of the stored layout, wired to the
// signal logic through event delivery, and the report of run-time errors.
class StoplightWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StoplightWindow(QWidget* parent = nullptr);
    ~StoplightWindow() override;

    const signal::Form1& form() const { return *form_; }
    runtime::QtTimer& timer1() { return *timer1_; }
    const runtime::EventDelivery& delivery() const { return delivery_; }

  private:
    void buildControls();
    void wireEvents();
    void handleUnhandledError(const runtime::RuntimeError& error);
    void showNextReport();

    struct Report {
        QString message;
        QString box; // object name of the duration box to correct, if any
    };

    runtime::EventDelivery delivery_;
    std::array<std::unique_ptr<runtime::QtPictureBox>, 3> lamps_;
    std::array<std::unique_ptr<runtime::QtTextBox>, 3> boxes_;
    std::unique_ptr<runtime::QtCommandButton> command1_;
    std::unique_ptr<runtime::QtTimer> timer1_;
    std::unique_ptr<signal::Form1> form_;
    std::deque<Report> reports_;
    bool reportShown_ = false;
};

} // namespace ostavrin::window
