#pragma once

#include "runtime/controls.h"

#include <QColor>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace ostavrin::runtime {

class LampWidget;

QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

// The control operations on Qt widgets. The widgets belong to the window;
// an operation on a widget that is gone fails with a run-time error.

// Each keeps its control's name, so that an operation on a widget that is
// gone says which control and member failed.
template <typename Widget> class QtControl {
  protected:
    explicit QtControl(Widget* widget);
    Widget& widget(const char* member) const;

  private:
    QPointer<Widget> widget_;
    std::string name_;
};

class QtPictureBox final : public PictureBox, QtControl<LampWidget> {
  public:
    explicit QtPictureBox(LampWidget* widget);
    void setBackColor(Colour colour) override;
    void setEnabled(bool enabled) override;
    void setFocus() override;
};

class QtTextBox final : public TextBox, QtControl<QLineEdit> {
  public:
    explicit QtTextBox(QLineEdit* widget);
    std::string text() const override;
    void setEnabled(bool enabled) override;
};

class QtCommandButton final : public CommandButton, QtControl<QPushButton> {
  public:
    explicit QtCommandButton(QPushButton* widget);
    void setCaption(std::string_view caption) override;
};

// A timer that sends its Timer event once per period while it is enabled
// and its period is above zero. Periods are kept to the millisecond.
// It is a child of the window, named as its row of the layout table.
class QtTimer final : public QObject, public Timer {
    Q_OBJECT
  public:
    QtTimer(QObject* parent, std::string name, std::function<void()> onTimer);

    bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void setInterval(std::int32_t milliseconds) override;

    std::int32_t interval() const { return interval_; }
    // Whether a period is being counted, i.e. a Timer event will come.
    bool counting() const { return enabled_ && interval_ > 0; }
    // Sends the Timer event now, as if the period had elapsed (ignored
    // while disabled, like a real tick).
    void deliverTick();
    void setTimerType(Qt::TimerType type);
    // Ticks only through deliverTick, never by the clock: for driving long
    // sequences deterministically. counting() still says whether one is due.
    void setManualTicks(bool manual);

  private:
    void rearm();

    std::string name_;
    std::function<void()> onTimer_;
    QTimer clock_;
    bool enabled_ = false;
    bool manual_ = false;
    std::int32_t interval_ = 0;
};

} // namespace ostavrin::runtime
