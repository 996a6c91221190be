#include "stoplight_window.h"

#include "layout.h"
#include "runtime/qt/lamp_widget.h"
#include "signal/error_message.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>
#include <vector>

namespace ostavrin::window {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect pixelRect(const ControlLayout& row) {
    return {toPixels(row.left), toPixels(row.top), toPixels(row.width), toPixels(row.height)};
}

// The lamps' focus handlers, by lamp name.
using FocusHandler = void (signal::Form1::*)();
constexpr std::array<std::pair<std::string_view, FocusHandler>, 3> GotFocusHandlers{{
    {"Picture1", &signal::Form1::Picture1_GotFocus},
    {"Picture2", &signal::Form1::Picture2_GotFocus},
    {"Picture3", &signal::Form1::Picture3_GotFocus},
}};

// The default font may be wider than the one the layout was drawn for:
// shrink the button's font until both of its captions fit. Widths scale with
// the point size, so one guess nearly always fits; each further font size
// tried costs a font load at start-up.
void fitCaptions(QPushButton& button, int width) {
    constexpr int kMargin = 8; // the style's frame and padding, both sides
    constexpr qreal kSmallest = 6.0;
    QFont font = button.font();
    const auto widest = [&] {
        const QFontMetrics metrics(font);
        return std::max(metrics.horizontalAdvance(qs(signal::StartCaption)),
                        metrics.horizontalAdvance(qs(signal::StopCaption)));
    };
    const int available = width - kMargin;
    const int needed = widest();
    if (needed <= available || font.pointSizeF() <= 0)
        return;
    // Half points, rounded down.
    font.setPointSizeF(
        std::max(kSmallest, std::floor(font.pointSizeF() * available / needed * 2) / 2));
    while (font.pointSizeF() > kSmallest && widest() > available)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button.setFont(font);
}

// The window has no labels: these name the controls for screen readers and
// in tooltips. The button is named by its caption, which Qt does by itself.
struct Described {
    std::string_view control;
    std::string_view accessibleName;
    std::string_view toolTip;
};
constexpr std::array<Described, 7> Descriptions{{
    {"Picture1", "Green lamp", {}},
    {"Picture2", "Yellow lamp", {}},
    {"Picture3", "Red lamp", {}},
    {"Picture4", "Signal housing", {}},
    {"Text1", "Green duration (ms)", "Green phase duration, in milliseconds"},
    {"Text2", "Yellow duration (ms)", "Yellow phase duration, in milliseconds"},
    {"Text3", "Red duration (ms)", "Red phase duration, in milliseconds"},
}};

QString lampState(const QColor& colour) {
    return colour == Qt::black ? QStringLiteral("Off") : QStringLiteral("Lit");
}

template <std::size_t N>
std::size_t indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
}

} // namespace

StoplightWindow::StoplightWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle(qs(Form1Window.caption));
    setWindowIcon(QIcon(QStringLiteral(":/ostavrin/ostavrin.ico")));
    resize(toPixels(Form1Window.clientWidth), toPixels(Form1Window.clientHeight));

    buildControls();
    form_ = std::make_unique<signal::Form1>(signal::Form1Controls{
        {lamps_[0].get(), lamps_[1].get(), lamps_[2].get()},
        {boxes_[0].get(), boxes_[1].get(), boxes_[2].get()},
        command1_.get(),
        timer1_.get(),
    });
    wireEvents();
}

StoplightWindow::~StoplightWindow() {
    // The controls go before the logic they report to, so that no event of
    // theirs reaches it half torn down.
    const auto widgets = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : widgets)
        delete widget;
}

void StoplightWindow::buildControls() {
    std::vector<std::pair<int, QWidget*>> focusOrder;
    // Created bottom of the stacking order first: later siblings lie on top.
    for (const ControlLayout& row : Form1Controls | std::views::reverse) {
        QWidget* widget = nullptr;
        switch (row.kind) {
        case ControlKind::Timer:
            timer1_ = std::make_unique<runtime::QtTimer>(std::string(row.name), [this] {
                delivery_.deliver([this] { form_->Timer1_Timer(); });
            });
            continue;
        case ControlKind::CommandButton: {
            auto* button = new QPushButton(qs(row.text), this);
            fitCaptions(*button, pixelRect(row).width());
            command1_ = std::make_unique<runtime::QtCommandButton>(button);
            connect(button, &QPushButton::clicked, this,
                    [this] { delivery_.deliver([this] { form_->Command1_Click(); }); });
            widget = button;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(qs(row.text), this);
            // A box takes whatever is typed or pasted, whole; the text is
            // judged only when its phase begins.
            edit->setMaxLength(std::numeric_limits<int>::max());
            boxes_.at(indexOf(signal::BoxNames, row.name)) =
                std::make_unique<runtime::QtTextBox>(edit);
            widget = edit;
            break;
        }
        case ControlKind::PictureBox: {
            auto* lamp = new runtime::LampWidget(this);
            lamp->setBackColor(runtime::toQColor(row.backColor));
            if (const std::size_t i = indexOf(signal::LampNames, row.name); i < lamps_.size()) {
                lamps_[i] = std::make_unique<runtime::QtPictureBox>(lamp);
                lamp->setAccessibleDescription(lampState(lamp->backColor()));
                connect(lamp, &runtime::LampWidget::backColorChanged, lamp,
                        [lamp](const QColor& c) { lamp->setAccessibleDescription(lampState(c)); });
            }
            widget = lamp;
            break;
        }
        }
        widget->setObjectName(qs(row.name));
        for (const Described& d : Descriptions)
            if (d.control == row.name) {
                widget->setAccessibleName(qs(d.accessibleName));
                widget->setToolTip(qs(d.toolTip));
            }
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

void StoplightWindow::wireEvents() {
    for (const auto& [name, handler] : GotFocusHandlers) {
        auto* lamp = findChild<runtime::LampWidget*>(qs(name), Qt::FindDirectChildrenOnly);
        connect(lamp, &runtime::LampWidget::focusGained, this, [this, handler = handler] {
            delivery_.deliver([this, handler] { (form_.get()->*handler)(); });
        });
    }
    delivery_.setErrorSink(
        [this](const runtime::RuntimeError& error) { handleUnhandledError(error); });
}

void StoplightWindow::handleUnhandledError(const runtime::RuntimeError& error) {
    // Stop at once, so no tick comes while the user reads the report; the
    // report itself waits until the failing handler has ended.
    reports_.push_back({qs(signal::errorMessage(error)), qs(error.sourceBox())});
    QMetaObject::invokeMethod(this, &StoplightWindow::showNextReport, Qt::QueuedConnection);
    form_->StopAfterError();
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
    connect(box, &QMessageBox::finished, this, [this, boxName = report.box] {
        reportShown_ = false;
        // Back to the window, handing the user the text to correct, selected.
        activateWindow();
        if (auto* edit = findChild<QLineEdit*>(boxName, Qt::FindDirectChildrenOnly);
            edit != nullptr && !boxName.isEmpty() && edit->isEnabled()) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
        QMetaObject::invokeMethod(this, &StoplightWindow::showNextReport, Qt::QueuedConnection);
    });
    box->open();
}

} // namespace ostavrin::window
