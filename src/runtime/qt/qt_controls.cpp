/*
 * Carries control operations over to Qt widgets and sends periodic timer events through a QTimer.
 * Each widget operation goes through QtControl::widget, which either yields the live widget or
 * throws an error naming the control and member. The timer's setters store their value and then
 * call rearm, the one place where the clock is started or stopped.
 */
#include "qt_controls.h"

#include "lamp_widget.h"
#include "runtime/runtime_error.h"

#include <QLineEdit>
#include <QPushButton>

namespace ostavrin::runtime {

// Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the third
// byte are dropped.
QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

Colour fromQColor(const QColor& colour) {
    return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8 |
           static_cast<Colour>(colour.blue()) << 16;
}

// The name is copied now, because it can no longer be read once the widget is gone; the widget
// must be non-null and already named.
template <typename Widget>
QtControl<Widget>::QtControl(Widget* widget)
    : widget_(widget), name_(widget->objectName().toStdString()) {}

template <typename Widget> Widget& QtControl<Widget>::widget(const char* member) const {
    // QPointer turns null by itself when the widget is destroyed.
    if (widget_.isNull())
        throw RuntimeError(ErrorKind::ControlFailed, name_, member, {});
    return *widget_;
}

QtPictureBox::QtPictureBox(LampWidget* widget) : QtControl(widget) {}
void QtPictureBox::setBackColor(Colour colour) {
    widget("BackColor").setBackColor(toQColor(colour));
}
void QtPictureBox::setEnabled(bool enabled) {
    widget("Enabled").setEnabled(enabled);
}
void QtPictureBox::setFocus() {
    widget("SetFocus").setFocus(Qt::OtherFocusReason);
}

QtTextBox::QtTextBox(QLineEdit* widget) : QtControl(widget) {}
std::string QtTextBox::text() const {
    return widget("Text").text().toStdString();
}
void QtTextBox::setEnabled(bool enabled) {
    widget("Enabled").setEnabled(enabled);
}

QtCommandButton::QtCommandButton(QPushButton* widget) : QtControl(widget) {}
void QtCommandButton::setCaption(std::string_view caption) {
    // The length is passed along because a string_view need not end in a null character.
    widget("Caption").setText(
        QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

QtTimer::QtTimer(QObject* parent, std::string name, std::function<void()> onTimer)
    : QObject(parent), name_(std::move(name)), onTimer_(std::move(onTimer)) {
    // Reads the member, as the parameter has been moved from.
    setObjectName(QString::fromStdString(name_));
    // A coarse timer may be off by 5% of the period; phases must keep to the
    // millisecond.
    clock_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock_, &QTimer::timeout, [this] { onTimer_(); });
}

void QtTimer::setEnabled(bool enabled) {
    // Writing the same value leaves a running period alone, whereas setInterval restarts it even
    // when unchanged.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rearm();
}

void QtTimer::setInterval(std::int32_t milliseconds) {
    // Thrown before anything is stored, so the old period keeps running.
    if (milliseconds < 0)
        throw RuntimeError(ErrorKind::InvalidPropertyValue, name_, "Interval",
                           std::to_string(milliseconds));
    interval_ = milliseconds;
    rearm();
}

void QtTimer::deliverTick() {
    if (enabled_)
        onTimer_();
}

void QtTimer::setTimerType(Qt::TimerType type) {
    clock_.setTimerType(type);
    rearm();
}

void QtTimer::setManualTicks(bool manual) {
    manual_ = manual;
    rearm();
}

void QtTimer::rearm() {
    // The count starts over from every write; a zero period sends nothing.
    clock_.stop();
    // QTimer repeats by itself, so no rearming is needed after a tick. A period of 0 must not
    // reach it, as it would then fire on every pass of the event loop.
    if (counting() && !manual_)
        clock_.start(interval_);
}

} // namespace ostavrin::runtime
