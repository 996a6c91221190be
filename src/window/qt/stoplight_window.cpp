// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#include "stoplight_window.h"

#include "appearance.h"
#include "runtime/qt/button_widget.h"
#include "runtime/qt/lamp_widget.h"
#include "window/layout.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>
#include <vector>

namespace ostavrin::window {

namespace {

QRect pixelRect(const ControlRow& row) {
    return {toPixels(row.left), toPixels(row.top), toPixels(row.width), toPixels(row.height)};
}

QString lampState(const QColor& colour) {
    return colour == Qt::black ? QStringLiteral("Off") : QStringLiteral("Lit");
}

} // namespace

StoplightWindow::StoplightWindow(QWidget* parent) : QWidget(parent) {
    runtime::installAccessibility();
    setObjectName("Form1");
    setWindowTitle(qs(Form1Window.caption));
    setWindowIcon(applicationIcon());
    resize(toPixels(Form1Window.clientWidth), toPixels(Form1Window.clientHeight));

    buildControls();
    announcer_ = new runtime::Announcer(this);
    form_ = std::make_unique<signal::Form1>(signal::Form1Controls{
        {lamps_[0].get(), lamps_[1].get(), lamps_[2].get()},
        {boxes_[0].get(), boxes_[1].get(), boxes_[2].get()},
        command1_.get(),
        timer1_,
    });
    delivery_.setErrorSink(
        [this](const runtime::RuntimeError& error) { handleUnhandledError(error); });
}

void StoplightWindow::buildControls() {
    std::vector<std::pair<int, QWidget*>> focusOrder;
    // Created bottom of the stacking order first: later siblings lie on top.
    for (const ControlRow& row : LayoutTable | std::views::reverse) {
        QWidget* widget = nullptr;
        switch (row.kind) {
        case ControlKind::Timer:
            timer1_ = new runtime::QtTimer(this, std::string(row.name), [this] {
                deliverAnnounced(signal::Cause::Tick, [this] { form_->Timer1_Timer(); });
            });
            continue;
        case ControlKind::CommandButton: {
            auto* button = new runtime::ButtonWidget(qs(row.text), this);
            button->setObjectName(qs(row.name));
            fitCaptions(*button, pixelRect(row).width());
            command1_ = std::make_unique<runtime::QtCommandButton>(button);
            connect(button, &QPushButton::clicked, &wiring_, [this] {
                deliverAnnounced(signal::Cause::Press, [this] { form_->Command1_Click(); });
            });
            widget = button;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(qs(row.text), this);
            edit->setObjectName(qs(row.name));
            // A box takes whatever is typed or pasted, whole; the text is
            // judged only when its phase begins.
            edit->setMaxLength(std::numeric_limits<int>::max());
            fitDurations(*edit, pixelRect(row).size());
            boxes_.at(row.phase.value()) = std::make_unique<runtime::QtTextBox>(edit);
            boxWidgets_.at(row.phase.value()) = edit;
            widget = edit;
            break;
        }
        case ControlKind::PictureBox: {
            auto* lamp = new runtime::LampWidget(this);
            lamp->setObjectName(qs(row.name));
            signalArea_ |= pixelRect(row);
            lamp->setBackColor(runtime::toQColor(row.backColor));
            if (row.phase) {
                lamps_.at(*row.phase) = std::make_unique<runtime::QtPictureBox>(lamp);
                lamp->setAccessibleDescription(lampState(lamp->backColor()));
                connect(lamp, &runtime::LampWidget::backColorChanged, lamp,
                        [lamp](const QColor& c) { lamp->setAccessibleDescription(lampState(c)); });
            }
            if (row.gotFocus != nullptr)
                connect(lamp, &runtime::LampWidget::focusGained, &wiring_,
                        [this, handler = row.gotFocus] {
                            delivery_.deliver([this, handler] { (form_.get()->*handler)(); });
                        });
            widget = lamp;
            break;
        }
        }
        widget->setAccessibleName(qs(row.accessibleName));
        widget->setToolTip(qs(row.toolTip));
        widget->setGeometry(pixelRect(row));
        widget->setEnabled(row.enabled);
        if (row.tabIndex >= 0)
            focusOrder.emplace_back(row.tabIndex, widget);
    }

    std::ranges::sort(focusOrder, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    // The first control in the focus order that can take the focus gets it
    // when the window first becomes active.
    for (const auto& [tabIndex, widget] : focusOrder)
        if (widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            break;
        }
}

signal::SignalView StoplightWindow::signalView() const {
    return {timer1_->enabled(), form_->LightState()};
}

void StoplightWindow::deliverAnnounced(signal::Cause cause,
                                       runtime::EventDelivery::Handler handler) {
    // An event that waits for the running handler is told of by the
    // delivery that runs it.
    const bool waits = delivery_.handlerRunning();
    const signal::SignalView before = signalView();
    delivery_.deliver(std::move(handler));
    if (waits)
        return;
    if (const auto message = signal::announcementAfter(cause, before, signalView()))
        announcer_->announce(qs(*message));
}

void StoplightWindow::handleUnhandledError(const runtime::RuntimeError& error) {
    // Stop at once, so no tick comes while the user reads the report; the
    // report itself waits until the failing handler has ended.
    reports_.push_back({qs(form_->StopAfterError(error)), error.sourceBox()});
    QMetaObject::invokeMethod(
        &wiring_, [this] { showNextReport(); }, Qt::QueuedConnection);
}

void StoplightWindow::showNextReport() {
    if (reportShown_ || reports_.empty())
        return;
    Report report = std::move(reports_.front());
    reports_.pop_front();
    reportShown_ = true;

    auto* box = new QMessageBox(QMessageBox::Warning, qs(Form1Window.caption), report.message,
                                QMessageBox::Ok, this);
    box->setObjectName("errorReport");
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, &wiring_, [this, source = report.box] {
        reportShown_ = false;
        // Back to the window, handing the user the text to correct, selected.
        activateWindow();
        if (source) {
            QLineEdit* edit = boxWidgets_.at(source->value);
            if (edit->isEnabled()) {
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
            }
        }
        QMetaObject::invokeMethod(
            &wiring_, [this] { showNextReport(); }, Qt::QueuedConnection);
    });
    box->open();
    placeBesideTheSignal(*box);
}

void StoplightWindow::placeBesideTheSignal(QWidget& report) const {
    // The report goes to the right of the housing, over the boxes, or else to
    // its left, so that the user sees which lamp the failing phase lit. It
    // stays on the screen; where the window system places windows itself,
    // it does as it will.
    constexpr int kGap = 8;
    const QRect area(mapToGlobal(signalArea_.topLeft()), signalArea_.size());
    const QRect screen = this->screen()->availableGeometry();
    const QSize size = report.frameGeometry().size();
    const int right = area.right() + 1 + kGap;
    const int left = area.left() - kGap - size.width();
    const int x = right + size.width() <= screen.right() + 1 ? right
                  : left >= screen.left()                    ? left
                                                             : screen.right() + 1 - size.width();
    const int y = std::clamp(area.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    report.move(x, y);
}

} // namespace ostavrin::window
