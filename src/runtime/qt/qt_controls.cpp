#include "qt_controls.h"

#include "lamp_widget.h"
#include "runtime/runtime_error.h"

#include <QLineEdit>
#include <QPushButton>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace ostavrin::runtime {

QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

Colour fromQColor(const QColor& colour) {
    return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8 |
           static_cast<Colour>(colour.blue()) << 16;
}

namespace {
template <typename Widget> Widget& existing(const QPointer<Widget>& widget) {
    if (widget.isNull())
        throw RuntimeError(ErrorCode::ControlFailed, "a control that no longer exists", {}, {});
    return *widget;
}
} // namespace

QtPictureBox::QtPictureBox(LampWidget* widget) : widget_(widget) {}
LampWidget& QtPictureBox::widget() const {
    return existing(widget_);
}
void QtPictureBox::setBackColor(Colour colour) {
    widget().setBackColor(toQColor(colour));
}
void QtPictureBox::setEnabled(bool enabled) {
    widget().setEnabled(enabled);
}
void QtPictureBox::setFocus() {
    widget().setFocus(Qt::OtherFocusReason);
}

QtTextBox::QtTextBox(QLineEdit* widget) : widget_(widget) {}
QLineEdit& QtTextBox::widget() const {
    return existing(widget_);
}
std::string QtTextBox::text() const {
    return widget().text().toStdString();
}
void QtTextBox::setEnabled(bool enabled) {
    widget().setEnabled(enabled);
}

QtCommandButton::QtCommandButton(QPushButton* widget) : widget_(widget) {}
QPushButton& QtCommandButton::widget() const {
    return existing(widget_);
}
void QtCommandButton::setCaption(std::string_view caption) {
    widget().setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

QtTimer::QtTimer(std::string name, std::function<void()> onTimer)
    : name_(std::move(name)), onTimer_(std::move(onTimer)) {
    // A coarse timer may be off by 5% of the period; phases must keep to the
    // millisecond.
    clock_.setTimerType(Qt::PreciseTimer);
#ifdef __linux__
    // Linux lets a sleeping thread wake up to 50 us late by default, and
    // since each period counts from the tick that wrote it, that lateness
    // adds up phase after phase. Ask for wake-ups on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    QObject::connect(&clock_, &QTimer::timeout, [this] { onTimer_(); });
}

void QtTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    rearm();
}

void QtTimer::setInterval(std::int32_t milliseconds) {
    if (milliseconds < 0)
        throw RuntimeError(ErrorCode::InvalidPropertyValue, name_, "Interval",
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
    if (counting() && !manual_)
        clock_.start(interval_);
}

} // namespace ostavrin::runtime
