// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "stoplight_window.h"

#include "stoplight_layout.h"

#include "core/access_key.h"
#include "core/texts.h"
#include "win32/density.h"
#include "win32/lamp_window.h"
#include "win32/message_font.h"
#include "win32/message_loop.h"
#include "win32/report_box.h"
#include "win32/unicode.h"
#include "win32/zoom_setting.h"

namespace ostavrin::window::win32 {

namespace {

using runtime::toUtf16;

constexpr const wchar_t* WindowClassName = L"OstavrinStoplight";
// Watches the phase timer while the system runs a modal loop of its own.
constexpr UINT_PTR ModalLoopTimer = 1;

void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    runtime::useProgramIcon(windowClass);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClassName;
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExW(instance, WindowClassName, &existing) && !RegisterClassExW(&windowClass))
        runtime::throwLastError(texts::WindowClassFailed);
    runtime::registerLampClass(instance);
}

} // namespace

StoplightWindow::StoplightWindow(HINSTANCE instance, Direction direction) : direction_(direction) {
    registerWindowClass(instance, &StoplightWindow::windowProc);
    // Made hidden, at its size and with its controls in place for the density
    // a new window nearly always gets, so that the first frame waits for no
    // second layout; the caller shows it.
    zoom_ = runtime::readZoomSetting();
    dpi_ = layoutDpi(runtime::systemDpi());
    const LOGFONTW message = runtime::messageFont(fontDpi_);
    font_.reset(CreateFontIndirectW(&message));
    const SIZE size = frameSize(dpi_, windowDpi_);
    // Right to left, its caption is read right to left; it is not a mirrored
    // window (see createControls).
    const DWORD extendedStyle = direction_ == Direction::RightToLeft ? WS_EX_RTLREADING : 0;
    CreateWindowExW(extendedStyle, WindowClassName, toUtf16(Form1Window.caption).c_str(),
                    WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr,
                    instance, this);
    if (window_ == nullptr)
        runtime::throwLastError(texts::WindowNotMade);
    createControls(instance);
    session_ =
        std::make_unique<Session>(*this, signal::Form1Controls{
                                             {lamps_[0].get(), lamps_[1].get(), lamps_[2].get()},
                                             {boxes_[0].get(), boxes_[1].get(), boxes_[2].get()},
                                             command1_.get(),
                                             timer1_.get(),
                                         });
    applyLayout(runtime::windowDpi(window_));
}

StoplightWindow::~StoplightWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void StoplightWindow::show(int how) {
    ShowWindow(window_, how);
    // The first frame at once, then what is not seen until the pointer rests.
    UpdateWindow(window_);
    runtime::markIdle();
    addToolTips();
}

LRESULT CALLBACK StoplightWindow::windowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<StoplightWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        self->tasks_.attach(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<StoplightWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Handlers' run-time errors are caught by event delivery; this is for
    // the window's own steps (out of memory), which must not unwind into
    // the system's code that called us.
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT StoplightWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case DM_GETDEFID:
        // Enter presses the button when it has the focus, and nothing else.
        if (command1Window_ != nullptr && GetFocus() == command1Window_)
            return MAKELRESULT(GetDlgCtrlID(command1Window_), DC_HASDEFID);
        return 0;
    case WM_ACTIVATE:
        // As a dialog does: the focus leaves with the window and comes back
        // to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(window_, focus))
                lastFocus_ = focus;
        } else if (HIWORD(wParam) == 0) {
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case runtime::AccessKeyMessage: {
        // Alt and a phase's initial: straight to its box, passing no lamp.
        const auto box = boxReachedBy(static_cast<char32_t>(wParam));
        if (!box || !IsWindowEnabled(boxWindows_.at(box->value)))
            return 0;
        focusAndSelect(*box);
        return 1;
    }
    case runtime::ZoomMessage: {
        // Ctrl+Plus, Ctrl+Minus and Ctrl+0.
        const int percent = static_cast<int>(wParam) > 0   ? zoomedIn(zoom_)
                            : static_cast<int>(wParam) < 0 ? zoomedOut(zoom_)
                                                           : NoZoom;
        if (percent != zoom_) {
            zoom_ = percent;
            runtime::writeZoomSetting(zoom_);
            applyLayout(windowDpi_);
        }
        return 1;
    }
    case RunPostedMessage:
        if (!closing_)
            tasks_.runPosted();
        return 0;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        // Moving the window or opening its menu runs the system's own loop,
        // which does not watch the phase timer: look at it every few ms.
        SetTimer(window_, ModalLoopTimer, USER_TIMER_MINIMUM, nullptr);
        return 0;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        KillTimer(window_, ModalLoopTimer);
        return 0;
    case WM_TIMER:
        if (wParam == ModalLoopTimer) {
            if (timer1_)
                timer1_->pollExpiry();
            runtime::paintLampsNow(window_);
        } else {
            tasks_.runDelayed(wParam);
        }
        return 0;
    case WM_DPICHANGED: {
        // Moved to a screen of another density: the same layout there.
        applyLayout(HIWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        closing_ = true;
        if (session_)
            session_->close();
        KillTimer(window_, ModalLoopTimer);
        runtime::forgetFocusCues(window_);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void StoplightWindow::onCommand(int id, int code, HWND control) {
    if (closing_ || id < FirstControlId || !session_)
        return;
    const auto row = static_cast<std::size_t>(id - FirstControlId);
    if (row >= LayoutTable.size())
        return;
    switch (LayoutTable[row].kind) {
    case ControlKind::PictureBox:
        if (code == runtime::LampGotFocus)
            session_->gotFocus(row);
        break;
    case ControlKind::CommandButton:
        if (code == BN_CLICKED)
            session_->press();
        break;
    case ControlKind::TextBox:
        if (code == EN_CHANGE)
            for (std::size_t box = 0; box < boxWindows_.size(); ++box)
                if (boxWindows_[box] == control) {
                    boxes_[box]->textChanged();
                    fitDurationText({box});
                    if (session_)
                        session_->boxEdited({box});
                }
        break;
    case ControlKind::Timer:
        break;
    }
}

void StoplightWindow::restoreFocus() {
    HWND target = focusAfterReport_ != nullptr ? focusAfterReport_ : lastFocus_;
    if (target == nullptr || !IsWindow(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    if (target != nullptr)
        SetFocus(target);
}

void StoplightWindow::post(Task task) {
    tasks_.post(std::move(task));
}

void StoplightWindow::postAfter(std::chrono::milliseconds delay, Task task) {
    tasks_.postAfter(delay, std::move(task));
}

void StoplightWindow::showReport(const ReportView& report, Task dismissed) {
    if (closing_)
        return;
    // As the report closes, the window comes back with the focus straight
    // on the box it names, not first on the control that had it.
    focusAfterReport_ = report.box ? boxWindows_.at(report.box->value) : nullptr;
    runtime::showReportBox(window_, dpi_, report, direction_);
    focusAfterReport_ = nullptr;
    if (closing_ || window_ == nullptr)
        return;
    dismissed();
}

void StoplightWindow::focusAndSelect(signal::BoxIndex box) {
    HWND edit = boxWindows_.at(box.value);
    if (!IsWindowEnabled(edit))
        return;
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void StoplightWindow::paintNow() {
    runtime::paintNow(window_);
}

void StoplightWindow::announce(std::string_view text) {
    accessibility_.announce(toUtf16(text));
}

void StoplightWindow::showLampState(signal::LampIndex lamp, bool lit) {
    accessibility_.setChecked(lampWindows_.at(lamp), lit);
}

void StoplightWindow::showStatus(std::string_view text) {
    accessibility_.setName(statusWindow_, toUtf16(text));
}

} // namespace ostavrin::window::win32
