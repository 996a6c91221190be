// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "stoplight_window.h"

#include "appearance.h"
#include "core/access_key.h"
#include "core/lamp_group.h"
#include "core/layout.h"
#include "core/report_place.h"
#include "core/texts.h"
#include "core/version.h"
#include "core/zoom.h"
#include "qt/button_widget.h"
#include "qt/lamp_widget.h"
#include "qt/text_box_accessible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

namespace ostavrin::window {

namespace {

QRect pixelRect(const ControlRow& row, int dpi, Direction direction) {
    const PixelRect place = controlPlace(row, dpi, direction);
    return {place.left, place.top, place.width, place.height};
}

// The toolkit's own parts (the report's icon and buttons, a box's text)
// lie this way; the controls' places come from the core, already mirrored,
// and the toolkit moves no widget by its direction.
Qt::LayoutDirection qtDirection(Direction direction) {
    return direction == Direction::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
}

// Where the zoom is kept for the next start.
QSettings settings() {
    // A QSettings can be neither copied nor moved. Returned as a temporary, it is built directly
    // in the caller's place, so this must stay a single return expression.
    return QSettings(qs(ApplicationName), qs(ApplicationName));
}
constexpr char ZoomSetting[] = "zoom";

} // namespace

StoplightWindow::StoplightWindow(QWidget* parent, Direction direction)
    : QWidget(parent), direction_(direction) {
    runtime::installAccessibility();
    setLayoutDirection(qtDirection(direction_));
    setObjectName("Form1");
    setWindowTitle(qs(Form1Window.caption));
    setWindowIcon(applicationIcon());
    userFont_ = font();
    zoom_ = storedZoom(settings().value(ZoomSetting, NoZoom).toLongLong());

    buildControls();
    applyScale();
    // Ctrl+Plus (or Ctrl+=, its key unshifted), Ctrl+Minus and Ctrl+0.
    const std::pair<QKeySequence, int (*)(int)> zoomKeys[] = {
        {QKeySequence::ZoomIn, zoomedIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), zoomedIn},
        {QKeySequence::ZoomOut, zoomedOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), [](int) { return NoZoom; }},
    };
    for (const auto& [keys, next] : zoomKeys) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, &wiring_,
                [this, next = next] { setZoom(next(zoom_)); });
    }
    announcer_ = new runtime::Announcer(this);
    session_ =
        std::make_unique<Session>(*this, signal::Form1Controls{
                                             {lamps_[0].get(), lamps_[1].get(), lamps_[2].get()},
                                             {boxes_[0].get(), boxes_[1].get(), boxes_[2].get()},
                                             command1_.get(),
                                             timer1_,
                                         });
    QAccessible::installActivationObserver(this);
}

StoplightWindow::~StoplightWindow() {
    // Qt keeps a bare pointer to the observer, so it is withdrawn while the session and the other
    // members still exist.
    QAccessible::removeActivationObserver(this);
}

void StoplightWindow::closeEvent(QCloseEvent* event) {
    // The session is closed before the reports. Closing a report emits its finished signal, so the
    // task given to showReport() runs when the session has already been closed.
    session_->close();
    // The report goes with the window.
    for (QMessageBox* report :
         findChildren<QMessageBox*>("errorReport", Qt::FindDirectChildrenOnly))
        report->close();
    QWidget::closeEvent(event);
}

void StoplightWindow::buildControls() {
    std::array<QWidget*, LayoutTable.size()> widgets{};
    runtime::LampWidget* housing = nullptr;
    // Created bottom of the stacking order first: later siblings lie on top.
    for (std::size_t i = LayoutTable.size(); i-- > 0;) {
        const ControlRow& row = LayoutTable[i];
        QWidget* widget = nullptr;
        switch (row.kind) {
        case ControlKind::Timer:
            timer1_ =
                new runtime::QtTimer(this, std::string(row.name), [this] { session_->tick(); });
            continue;
        case ControlKind::CommandButton: {
            auto* button = new runtime::ButtonWidget(qs(withAccessKey(row.text)), this);
            command1_ = std::make_unique<runtime::QtCommandButton>(button);
            connect(button, &QPushButton::clicked, &wiring_, [this] { session_->press(); });
            widget = button;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(qs(row.text), this);
            // A box takes whatever is typed or pasted, whole; the text is
            // judged only when its phase begins.
            edit->setMaxLength(std::numeric_limits<int>::max());
            boxes_.at(row.phase.value()) = std::make_unique<runtime::QtTextBox>(edit);
            boxWidgets_.at(row.phase.value()) = edit;
            connect(edit, &QLineEdit::textChanged, &wiring_,
                    [this, edit, box = signal::BoxIndex{*row.phase}] {
                        fitDurationText(*edit);
                        if (session_)
                            session_->boxEdited(box);
                    });
            // Alt and its phase's initial reach the box straight from
            // anywhere, passing no lamp; the focus so given selects its text.
            const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(*accessKey(row))));
            edit->setProperty(runtime::AccessKeyProperty, key);
            auto* shortcut = new QShortcut(key, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, edit, [edit] {
                if (edit->isEnabled())
                    edit->setFocus(Qt::ShortcutFocusReason);
            });
            widget = edit;
            break;
        }
        case ControlKind::PictureBox: {
            auto* lamp = new runtime::LampWidget(this);
            lamp->setBackColor(runtime::toQColor(row.backColor));
            if (row.phase) {
                lamps_.at(*row.phase) = std::make_unique<runtime::QtPictureBox>(lamp);
                lampWidgets_.at(*row.phase) = lamp;
            } else {
                housing = lamp;
            }
            connect(lamp, &runtime::LampWidget::focusGained, &wiring_,
                    [this, i] { session_->gotFocus(i); });
            widget = lamp;
            break;
        }
        }
        widget->setObjectName(qs(row.name));
        widget->setAccessibleName(qs(window::accessibleName(row)));
        widget->setToolTip(qs(window::toolTip(row)));
        widget->setEnabled(row.enabled);
        widget->setLayoutDirection(qtDirection(textDirection(row, direction_)));
        widgets[i] = widget;
    }
    widgets_ = widgets;

    for (std::size_t i = 1; i < FocusOrder.size(); ++i)
        setTabOrder(widgets[FocusOrder[i - 1]], widgets[FocusOrder[i]]);
    // It gets the focus when the window first becomes active.
    widgets[InitialFocus]->setFocus(Qt::OtherFocusReason);

    // The housing holds the lamps, from its top down; each box controls its lamp.
    std::vector<runtime::LampWidget*> fromTop;
    for (const std::size_t row : LampsFromTop)
        fromTop.push_back(lampWidgets_.at(LayoutTable[row].phase.value()));
    housing->holdLamps(fromTop);
    for (std::size_t phase = 0; phase < lampWidgets_.size(); ++phase)
        lampWidgets_[phase]->setControlledBy(boxWidgets_.at(phase));
}

void StoplightWindow::setZoom(int percent) {
    // Nothing is saved or laid out again when the zoom stays the same, as with Ctrl+0 at NoZoom.
    if (percent == zoom_)
        return;
    zoom_ = percent;
    // The temporary settings object writes its change out when it is destroyed, at the end of this
    // statement.
    settings().setValue(ZoomSetting, zoom_);
    applyScale();
}

void StoplightWindow::applyScale() {
    // The layout as at a density this much higher; the text in the user's
    // font, zoomed.
    dpi_ = static_cast<int>(std::lround(96 * layoutScale(userFont_.pointSizeF(), zoom_)));
    QFont zoomed = userFont_;
    zoomed.setPointSizeF(userFont_.pointSizeF() * zoom_ / NoZoom);
    setFont(zoomed);
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        QWidget* widget = widgets_[i];
        if (widget == nullptr)
            continue;
        widget->setGeometry(pixelRect(LayoutTable[i], dpi_, direction_));
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setFont(QFont()); // the window's, before it is fitted
            fitCaptions(*button, button->size());
        }
    }
    for (QLineEdit* box : boxWidgets_)
        fitDurationText(*box);
    resize(toPixels(Form1Window.clientWidth, dpi_), toPixels(Form1Window.clientHeight, dpi_));
}

void StoplightWindow::post(Task task) {
    // Queued, so the task runs from the event loop and not inside this call. With wiring_ as its
    // context, it is dropped if the window goes first.
    QMetaObject::invokeMethod(&wiring_, std::move(task), Qt::QueuedConnection);
}

void StoplightWindow::postAfter(std::chrono::milliseconds delay, Task task) {
    // A precise timer keeps to the millisecond where it can, while Qt's default coarse timer may
    // be some 5% off. Here too wiring_ drops the task when the window goes.
    QTimer::singleShot(delay, Qt::PreciseTimer, &wiring_, std::move(task));
}

void StoplightWindow::showReport(const ReportView& report, Task dismissed) {
    auto* box = new QMessageBox(QMessageBox::Warning, qs(report.title), qs(report.text),
                                QMessageBox::Ok, this);
    box->setObjectName("errorReport");
    // A window of its own: it takes no direction from the one it is over.
    box->setLayoutDirection(layoutDirection());
    // The toolkit's own words are English: the button reads the program's.
    box->button(QMessageBox::Ok)->setText(qs(texts::ReportClose));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, &wiring_, [this, dismissed = std::move(dismissed)] {
        activateWindow();
        dismissed();
    });
    box->open();
    // Where the window system places windows itself, it does as it will.
    const QPoint client = mapToGlobal(QPoint(0, 0));
    const QRect frame = frameGeometry();
    const QRect screen = this->screen()->availableGeometry();
    const QSize size = box->frameGeometry().size();
    const ScreenPoint place = reportPlace(
        {client.x(), client.y(), width(), height()}, dpi_,
        {frame.x(), frame.y(), frame.width(), frame.height()}, size.width(), size.height(),
        {screen.x(), screen.y(), screen.width(), screen.height()}, report.box, direction_);
    box->move(place.x, place.y);
}

void StoplightWindow::focusAndSelect(signal::BoxIndex box) {
    QLineEdit* edit = boxWidgets_.at(box.value);
    if (!edit->isEnabled())
        return;
    edit->setFocus(Qt::OtherFocusReason);
    // Needed because a line edit selects its text by itself for a Tab or shortcut focus, but not
    // for OtherFocusReason.
    edit->selectAll();
}

// Only this window's update requests are delivered. Tasks from post() stay queued, so none of them
// runs inside the handler that is painting.
void StoplightWindow::paintNow() {
    // The lamps' new colours go to the screen as soon as a handler has set
    // them, in one frame, rather than when the event loop next gets to them.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    runtime::sendLampDrawing();
}

void StoplightWindow::announce(std::string_view text) {
    announcer_->announce(qs(text));
}

void StoplightWindow::showLampState(signal::LampIndex lamp, bool lit) {
    lampWidgets_.at(lamp)->setChecked(lit);
}

void StoplightWindow::showStatus(std::string_view text) {
    announcer_->setStatus(qs(text));
}

bool StoplightWindow::screenReaderListening() const {
    return QAccessible::isActive();
}

void StoplightWindow::accessibilityActiveChanged(bool active) {
    // Only the start is passed on. An end of activity does nothing here, and
    // screenReaderListening() gives the state at any time.
    if (active)
        session_->screenReaderStarted();
}

} // namespace ostavrin::window
