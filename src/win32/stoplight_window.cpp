// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "stoplight_window.h"

#include "win32/common_controls.h"
#include "win32/lamp_window.h"
#include "win32/message_loop.h"
#include "win32/unicode.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

namespace ostavrin::window::win32 {

namespace {

using runtime::optionalFunction;
using runtime::toUtf16;

constexpr const wchar_t* WindowClassName = L"OstavrinStoplight";
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Posted to run the session's tasks once the event being handled is done.
constexpr UINT RunPostedMessage = WM_APP + 1;
// Watches the phase timer while the system runs a modal loop of its own.
constexpr UINT_PTR ModalLoopTimer = 1;
// The session's delayed tasks have window timers of their own from here on.
constexpr UINT_PTR FirstDelayedTimer = 16;
// How often the tooltip looks for the pointer leaving its control while it
// rests there: seldom, as the message loop hands it every mouse message.
constexpr WORD HoverWatchMs = 32767;
// Control ids are the rows' places in the layout table, past IDOK and IDCANCEL.
constexpr int FirstControlId = 100;

constexpr int controlId(std::size_t row) {
    return FirstControlId + static_cast<int>(row);
}

// Here the stacking order of the controls is the order the dialog keyboard
// handling walks for Tab: controls are created in focus order. That keeps the
// layout only if every two controls that overlap are stacked the same way by
// their focus order as in the table (the lamps above the housing).
constexpr bool overlap(const ControlRow& a, const ControlRow& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}
constexpr bool focusOrderKeepsStacking() {
    for (std::size_t above = 0; above < LayoutTable.size(); ++above)
        for (std::size_t below = above + 1; below < LayoutTable.size(); ++below) {
            const ControlRow& a = LayoutTable[above];
            const ControlRow& b = LayoutTable[below];
            if (a.kind != ControlKind::Timer && b.kind != ControlKind::Timer && overlap(a, b) &&
                a.tabIndex > b.tabIndex)
                return false;
        }
    return true;
}
static_assert(focusOrderKeepsStacking(), "a control would be stacked beneath one it overlaps");

// Windows 10 1607 and later: densities per window. Looked up at run time so
// that the program starts on older versions, which have one density.
struct DpiFunctions {
    UINT(WINAPI* dpiForWindow)(HWND);
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT);
    BOOL(WINAPI* systemParametersInfoForDpi)(UINT, UINT, void*, UINT, UINT);
};
const DpiFunctions& dpiFunctions() {
    static const DpiFunctions functions{
        optionalFunction<decltype(DpiFunctions::dpiForWindow)>(L"user32.dll", "GetDpiForWindow"),
        optionalFunction<decltype(DpiFunctions::adjustWindowRectExForDpi)>(
            L"user32.dll", "AdjustWindowRectExForDpi"),
        optionalFunction<decltype(DpiFunctions::systemParametersInfoForDpi)>(
            L"user32.dll", "SystemParametersInfoForDpi"),
    };
    return functions;
}

UINT systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT windowDpi(HWND window) {
    if (const auto dpiForWindow = dpiFunctions().dpiForWindow)
        if (const UINT dpi = dpiForWindow(window); dpi != 0)
            return dpi;
    return systemDpi();
}

int pixels(int twips, UINT dpi) {
    return toPixels(twips, static_cast<int>(dpi));
}

// The whole window's size, title bar and frame with the client area.
SIZE frameSize(UINT dpi) {
    RECT frame{0, 0, pixels(Form1Window.clientWidth, dpi), pixels(Form1Window.clientHeight, dpi)};
    if (const auto adjust = dpiFunctions().adjustWindowRectExForDpi)
        adjust(&frame, WindowStyle, FALSE, 0, dpi);
    else
        AdjustWindowRectEx(&frame, WindowStyle, FALSE, 0);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The system's message font, at the window's density.
LOGFONTW messageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    const auto forDpi = dpiFunctions().systemParametersInfoForDpi;
    if (forDpi == nullptr || !forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof metrics.lfMessageFont,
                       &metrics.lfMessageFont);
        metrics.lfMessageFont.lfHeight = MulDiv(
            metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(systemDpi()));
    }
    return metrics.lfMessageFont;
}

// The message font's size in points, and the font at another size.
double pointsOf(const LOGFONTW& font, UINT dpi) {
    return std::abs(font.lfHeight) * 72.0 / dpi;
}
LONG heightAt(double points, UINT dpi) {
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}
runtime::UniqueFont fontAt(LOGFONTW font, double points, UINT dpi) {
    font.lfHeight = heightAt(points, dpi);
    return runtime::UniqueFont(CreateFontIndirectW(&font));
}

// How wide and tall text is drawn in the message font at a size in points.
// Fitting asks for the same few sizes and texts again and again (each box
// the same longest durations), so one memory device context serves a whole
// layout, each size's font is made once and each answer is kept.
class TextMeasurer {
  public:
    TextMeasurer(const LOGFONTW& font, UINT dpi)
        : font_(font), dpi_(dpi), dc_(CreateCompatibleDC(nullptr)) {}
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;
    ~TextMeasurer() {
        if (dc_ != nullptr) {
            SelectObject(dc_, original_);
            DeleteDC(dc_);
        }
    }

    Measure measure() {
        return [this](std::string_view text, double points) { return extent(text, points); };
    }

  private:
    TextExtent extent(std::string_view text, double points) {
        auto key = std::make_pair(std::string(text), points);
        if (const auto known = extents_.find(key); known != extents_.end())
            return known->second;
        TextExtent found{};
        if (dc_ != nullptr) {
            auto& sized = fonts_[points];
            if (!sized)
                sized = fontAt(font_, points, dpi_);
            HGDIOBJ previous = SelectObject(dc_, sized.get());
            if (original_ == nullptr)
                original_ = previous;
            const std::wstring wide = toUtf16(text);
            SIZE size{};
            GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
            // An edit control's line is as tall as the font's cells.
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc_, &metrics);
            found = {static_cast<int>(size.cx),
                     static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading)};
        }
        extents_.emplace(std::move(key), found);
        return found;
    }

    LOGFONTW font_;
    UINT dpi_;
    HDC dc_;
    HGDIOBJ original_ = nullptr;
    std::map<double, runtime::UniqueFont> fonts_;
    std::map<std::pair<std::string, double>, TextExtent> extents_;
};

// Where an edit control draws its text, in pixels: inside its frame and
// margins, less one for the caret.
TextExtent textArea(HWND edit) {
    RECT client{};
    GetClientRect(edit, &client);
    const auto margins = static_cast<DWORD>(SendMessageW(edit, EM_GETMARGINS, 0, 0));
    return {client.right - LOWORD(margins) - HIWORD(margins) - 1, runtime::textBoxHeight(edit)};
}

[[noreturn]] void fail(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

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
        fail("cannot register the window class");
    runtime::registerLampClass(instance);
}

} // namespace

StoplightWindow::StoplightWindow(HINSTANCE instance) {
    registerWindowClass(instance, &StoplightWindow::windowProc);
    // Made hidden, at its size and with its controls in place for the density
    // a new window nearly always gets, so that the first frame waits for no
    // second layout; the caller shows it.
    dpi_ = systemDpi();
    const LOGFONTW message = messageFont(dpi_);
    font_.reset(CreateFontIndirectW(&message));
    const SIZE size = frameSize(dpi_);
    CreateWindowExW(0, WindowClassName, toUtf16(Form1Window.caption).c_str(), WindowStyle,
                    CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr, instance,
                    this);
    if (window_ == nullptr)
        fail("cannot create the window");
    createControls(instance);
    session_ =
        std::make_unique<Session>(*this, signal::Form1Controls{
                                             {lamps_[0].get(), lamps_[1].get(), lamps_[2].get()},
                                             {boxes_[0].get(), boxes_[1].get(), boxes_[2].get()},
                                             command1_.get(),
                                             timer1_.get(),
                                         });
    applyLayout(windowDpi(window_));
}

StoplightWindow::~StoplightWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void StoplightWindow::createControls(HINSTANCE instance) {
    // In focus order: the first made lies on top and comes first for Tab.
    for (const std::size_t i : FocusOrder) {
        const ControlRow& row = LayoutTable[i];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP;
        DWORD extendedStyle = 0;
        const wchar_t* windowClass = runtime::LampClassName;
        std::string text(row.text);
        if (!row.enabled)
            style |= WS_DISABLED;
        if (row.kind == ControlKind::TextBox) {
            windowClass = WC_EDITW;
            style |= ES_AUTOHSCROLL;
            extendedStyle |= WS_EX_CLIENTEDGE;
        } else if (row.kind == ControlKind::CommandButton) {
            windowClass = WC_BUTTONW;
            style |= BS_PUSHBUTTON;
            text = withAccessKey(row.text);
        }
        HWND control = CreateWindowExW(
            extendedStyle, windowClass, toUtf16(text).c_str(), style, pixels(row.left, dpi_),
            pixels(row.top, dpi_), pixels(row.width, dpi_), pixels(row.height, dpi_), window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(i))), instance, nullptr);
        if (control == nullptr)
            fail("cannot create a control");
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        controls_[i] = control;
        exposeToScreenReaders(control, row);

        std::string name(row.name);
        switch (row.kind) {
        case ControlKind::PictureBox:
            runtime::setLampColour(control, row.backColor);
            if (row.phase) {
                lamps_.at(*row.phase) =
                    std::make_unique<runtime::Win32PictureBox>(control, std::move(name));
                lampWindows_.at(*row.phase) = control;
            }
            break;
        case ControlKind::TextBox:
            // A box takes whatever is typed or pasted, whole; the text is
            // judged only when its phase begins.
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            // In the font it is measured in, before its line is centred.
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
            boxes_.at(row.phase.value()) =
                std::make_unique<runtime::Win32TextBox>(control, std::move(name));
            boxWindows_.at(row.phase.value()) = control;
            break;
        case ControlKind::CommandButton:
            command1_ = std::make_unique<runtime::Win32CommandButton>(control, std::move(name));
            command1Window_ = control;
            break;
        case ControlKind::Timer:
            break;
        }
    }
    // It gets the focus when the window first becomes active.
    lastFocus_ = controls_[InitialFocus];

    // Last in the stacking order, out of the focus order.
    statusWindow_ = accessibility_.createStatus(window_);

    for (const ControlRow& row : LayoutTable)
        if (row.kind == ControlKind::Timer)
            timer1_ = std::make_unique<runtime::Win32Timer>(std::string(row.name),
                                                            [this] { session_->tick(); });
}

void StoplightWindow::exposeToScreenReaders(HWND control, const ControlRow& row) {
    using runtime::AccessibleRole;
    AccessibleRole role = AccessibleRole::Graphic;
    if (row.kind == ControlKind::TextBox)
        role = AccessibleRole::Text;
    else if (row.kind == ControlKind::CommandButton)
        role = AccessibleRole::PushButton;
    else if (row.phase)
        role = AccessibleRole::Lamp;
    accessibility_.expose(control, role);
    if (const std::string name = accessibleName(row); !name.empty())
        accessibility_.setName(control, toUtf16(name));
    if (row.kind == ControlKind::TextBox)
        accessibility_.setDescription(control, toUtf16(toolTip(row)));
}

void StoplightWindow::show(int how) {
    ShowWindow(window_, how);
    // The first frame at once, then what is not seen until the pointer rests.
    UpdateWindow(window_);
    runtime::markIdle();
    addToolTips();
}

void StoplightWindow::addToolTips() {
    if (toolTips_ != nullptr)
        return;
    runtime::initCommonControls(ICC_STANDARD_CLASSES | ICC_BAR_CLASSES);
    toolTips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                                nullptr, nullptr, nullptr);
    if (toolTips_ == nullptr)
        return; // the program works without them
    runtime::quietenToolTip(toolTips_);
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        std::wstring text = toUtf16(toolTip(LayoutTable[i]));
        if (text.empty() || controls_[i] == nullptr)
            continue;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND; // the message loop relays the mouse
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(controls_[i]);
        tool.lpszText = text.data();
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // While a tip is up, the tooltip looks whether the pointer is still on
    // its control at this interval, and goes on doing so while it rests
    // there: not ten times a second.
    SendMessageW(toolTips_, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(HoverWatchMs, 0));
}

void StoplightWindow::applyLayout(UINT dpi) {
    // The controls and the frame are already in place for the density they
    // were made or last laid out at.
    const bool moved = dpi != dpi_;
    dpi_ = dpi;
    const LOGFONTW message = messageFont(dpi);
    // The message font depends on the density alone.
    runtime::UniqueFont font(moved ? CreateFontIndirectW(&message) : nullptr);
    runtime::UniqueFont buttonFont;
    TextMeasurer measurer(message, dpi);
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        HWND control = controls_[i];
        if (control == nullptr)
            continue;
        const ControlRow& row = LayoutTable[i];
        if (moved)
            SetWindowPos(control, nullptr, pixels(row.left, dpi), pixels(row.top, dpi),
                         pixels(row.width, dpi), pixels(row.height, dpi),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        if (row.kind == ControlKind::CommandButton) {
            // Its frame and padding take 4 pixels at 96 dpi on either side.
            buttonFont =
                fontAt(message,
                       captionPoints(pointsOf(message, dpi),
                                     {pixels(row.width - 120, dpi), pixels(row.height - 120, dpi)},
                                     measurer.measure()),
                       dpi);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont.get()), TRUE);
        }
    }
    if (toolTips_ != nullptr && font)
        SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    // The button and the tips have let go of their old fonts now; a box
    // showing the old message font lets go of it when it is fitted again.
    const runtime::UniqueFont oldFont = font ? std::exchange(font_, std::move(font)) : nullptr;
    buttonFont_ = std::move(buttonFont);
    for (std::size_t box = 0; box < boxWindows_.size(); ++box)
        fitDurationText({box}, measurer.measure());
    if (moved) {
        const SIZE size = frameSize(dpi);
        SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void StoplightWindow::fitDurationText(signal::BoxIndex box) {
    TextMeasurer measurer(messageFont(dpi_), dpi_);
    fitDurationText(box, measurer.measure());
}

void StoplightWindow::fitDurationText(signal::BoxIndex box, const Measure& measure) {
    HWND edit = boxWindows_.at(box.value);
    const LOGFONTW message = messageFont(dpi_);
    // Measured in the message font, which the box has while it is measured.
    const bool hadMessageFont =
        reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)) == font_.get();
    if (!hadMessageFont)
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // A text longer than any duration is shown at the smallest size, unmeasured.
    std::wstring text(64, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), 65)));
    const double points =
        durationPoints(pointsOf(message, dpi_), textArea(edit), runtime::toUtf8(text), measure);
    if (heightAt(points, dpi_) == message.lfHeight) {
        // The message font itself: a font is changed, and drawn, only when it must be.
        if (!hadMessageFont)
            InvalidateRect(edit, nullptr, TRUE);
        boxFonts_.at(box.value).reset();
        return;
    }
    runtime::UniqueFont fitted = fontAt(message, points, dpi_);
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.get()), TRUE);
    boxFonts_.at(box.value) = std::move(fitted);
}

LRESULT CALLBACK StoplightWindow::windowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<StoplightWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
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
    case RunPostedMessage:
        runPosted();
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
        } else if (const auto task = delayed_.find(wParam); task != delayed_.end()) {
            KillTimer(window_, wParam);
            const Task run = std::move(task->second);
            delayed_.erase(task);
            run();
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
                if (boxWindows_[box] == control)
                    fitDurationText({box});
        break;
    case ControlKind::Timer:
        break;
    }
}

void StoplightWindow::restoreFocus() {
    HWND target = lastFocus_;
    if (target == nullptr || !IsWindow(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    if (target != nullptr)
        SetFocus(target);
}

void StoplightWindow::post(Task task) {
    posted_.push_back(std::move(task));
    PostMessageW(window_, RunPostedMessage, 0, 0);
}

void StoplightWindow::runPosted() {
    // Each message runs one task: one posted by a task comes with a message
    // of its own, after what the window has to do first.
    if (posted_.empty() || closing_)
        return;
    const Task task = std::move(posted_.front());
    posted_.pop_front();
    task();
}

void StoplightWindow::postAfter(std::chrono::milliseconds delay, Task task) {
    const UINT_PTR id = FirstDelayedTimer + nextDelayedId_++ % 1024;
    delayed_[id] = std::move(task);
    SetTimer(window_, id,
             static_cast<UINT>(std::max<std::int64_t>(delay.count(), USER_TIMER_MINIMUM)), nullptr);
}

namespace {

// Where the next report opens: a message box places itself, so it is moved
// as it first becomes active, when its size is known.
struct ReportPlacement {
    ScreenRect client;
    int dpi;
    ScreenRect frame;
    std::optional<signal::BoxIndex> failed;
    HHOOK hook = nullptr;
};
thread_local ReportPlacement* placing = nullptr;

ScreenRect screenRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

LRESULT CALLBACK placeReport(int code, WPARAM wParam, LPARAM lParam) noexcept {
    ReportPlacement* placement = placing;
    if (placement == nullptr)
        return 0;
    const HHOOK hook = placement->hook;
    if (code == HCBT_ACTIVATE) {
        const auto report = reinterpret_cast<HWND>(wParam);
        RECT size{};
        GetWindowRect(report, &size);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(report, MONITOR_DEFAULTTONEAREST), &monitor);
        const ScreenPoint place =
            reportPlace(placement->client, placement->dpi, placement->frame, size.right - size.left,
                        size.bottom - size.top, screenRect(monitor.rcWork), placement->failed);
        SetWindowPos(report, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UnhookWindowsHookEx(hook);
        placing = nullptr;
        return 0;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

// The report's text with its code points kept whole by a character the
// message box's font draws.
std::wstring unbroken(std::wstring text, UINT dpi) {
    const LOGFONTW message = messageFont(dpi);
    const runtime::UniqueFont font(CreateFontIndirectW(&message));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = dc != nullptr ? SelectObject(dc, font.get()) : nullptr;
    text = runtime::withCodePointsWhole(std::move(text), [dc](wchar_t c) {
        WORD glyph = 0xFFFF;
        return dc != nullptr &&
               GetGlyphIndicesW(dc, &c, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
               glyph != 0xFFFF;
    });
    if (dc != nullptr) {
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    return text;
}

} // namespace

void StoplightWindow::showReport(const ReportView& report, Task dismissed) {
    if (closing_)
        return;
    RECT client{};
    GetClientRect(window_, &client);
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT frame{};
    GetWindowRect(window_, &frame);
    ReportPlacement placement{screenRect(client), static_cast<int>(dpi_), screenRect(frame),
                              report.box};
    placement.hook = SetWindowsHookExW(WH_CBT, placeReport, nullptr, GetCurrentThreadId());
    placing = placement.hook != nullptr ? &placement : nullptr;
    MessageBoxW(window_, unbroken(toUtf16(report.text), dpi_).c_str(),
                toUtf16(report.title).c_str(), MB_OK | MB_ICONWARNING);
    if (placing != nullptr) {
        UnhookWindowsHookEx(placement.hook);
        placing = nullptr;
    }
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

void StoplightWindow::announce(std::string_view text) {
    accessibility_.announce(toUtf16(text));
}

void StoplightWindow::showLampState(signal::LampIndex lamp, bool lit,
                                    std::string_view description) {
    HWND window = lampWindows_.at(lamp);
    accessibility_.setDescription(window, toUtf16(description));
    accessibility_.setChecked(window, lit);
}

void StoplightWindow::showStatus(std::string_view text) {
    status_ = toUtf16(text);
    accessibility_.setName(statusWindow_, status_);
}

} // namespace ostavrin::window::win32
