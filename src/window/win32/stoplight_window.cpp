// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "stoplight_window.h"

#include "runtime/win32/lamp_window.h"
#include "runtime/win32/unicode.h"
#include "signal/phase_table.h"

#include <commctrl.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace ostavrin::window::win32 {

namespace {

using runtime::optionalFunction;
using runtime::toUtf16;

constexpr const wchar_t* WindowClassName = L"OstavrinStoplight";
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Posted to show the next error report once the failing handler has ended.
constexpr UINT ShowReportMessage = WM_APP + 1;
// Watches the phase timer while the system runs a modal loop of its own.
constexpr UINT_PTR ModalLoopTimer = 1;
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

// The widest of `texts` in `font`, in pixels.
int widest(HFONT font, const std::vector<std::wstring>& texts) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    int most = 0;
    for (const std::wstring& text : texts) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        most = std::max(most, static_cast<int>(size.cx));
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return most;
}

// The message font may be wider than the one the layout was drawn for: the
// font made smaller until each of `texts` fits in `available` pixels, down
// to 5 points. Widths scale with the height, so one guess nearly always fits.
runtime::UniqueFont fittedFont(LOGFONTW font, int available, const std::vector<std::wstring>& texts,
                               UINT dpi) {
    const LONG smallest = -MulDiv(5, static_cast<int>(dpi), 72);
    runtime::UniqueFont fitted(CreateFontIndirectW(&font));
    const int needed = widest(fitted.get(), texts);
    if (needed <= available || font.lfHeight >= smallest)
        return fitted;
    font.lfHeight = std::min<LONG>(smallest, -(-font.lfHeight * available / needed));
    for (;;) {
        fitted.reset(CreateFontIndirectW(&font));
        if (font.lfHeight >= smallest || widest(fitted.get(), texts) <= available)
            return fitted;
        ++font.lfHeight;
    }
}

// Both captions of the button.
std::vector<std::wstring> captions() {
    return {toUtf16(signal::StartCaption), toUtf16(signal::StopCaption)};
}

// Any whole number of up to ten digits with its sign, in whichever digit the
// font draws widest.
std::vector<std::wstring> longestDurations() {
    std::vector<std::wstring> texts;
    for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
        texts.push_back(L"+" + std::wstring(10, digit));
    return texts;
}

// Where an edit control draws its text, in pixels: inside its frame and
// margins, less one for the caret.
int textWidth(HWND edit) {
    RECT client{};
    GetClientRect(edit, &client);
    const auto margins = static_cast<DWORD>(SendMessageW(edit, EM_GETMARGINS, 0, 0));
    return client.right - LOWORD(margins) - HIWORD(margins) - 1;
}

[[noreturn]] void fail(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // The icon of the resources, in the sizes the system shows.
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON),
                                                      GetSystemMetrics(SM_CYICON), LR_SHARED));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClassName;
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExW(instance, WindowClassName, &existing) && !RegisterClassExW(&windowClass))
        fail("cannot register the window class");
    runtime::registerLampClass(instance);
}

std::wstring lampState(runtime::Colour colour) {
    return colour == signal::LampOff ? L"Off" : L"Lit";
}

} // namespace

StoplightWindow::StoplightWindow(HINSTANCE instance) {
    registerWindowClass(instance, &StoplightWindow::windowProc);
    // Made hidden, then sized for its density and filled; the caller shows it.
    CreateWindowExW(0, WindowClassName, toUtf16(Form1Window.caption).c_str(), WindowStyle,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                    instance, this);
    if (window_ == nullptr)
        fail("cannot create the window");
    createControls(instance);
    form_ = std::make_unique<signal::Form1>(signal::Form1Controls{
        {lamps_[0].get(), lamps_[1].get(), lamps_[2].get()},
        {boxes_[0].get(), boxes_[1].get(), boxes_[2].get()},
        command1_.get(),
        timer1_.get(),
    });
    delivery_.setErrorSink([this](const runtime::RuntimeError& error) { reportError(error); });
    addToolTips();
    applyLayout(windowDpi(window_));
}

StoplightWindow::~StoplightWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void StoplightWindow::createControls(HINSTANCE instance) {
    // In focus order: the first made lies on top and comes first for Tab.
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < LayoutTable.size(); ++i)
        if (LayoutTable[i].kind != ControlKind::Timer)
            rows.push_back(i);
    std::ranges::stable_sort(rows, {}, [](std::size_t i) {
        const int tabIndex = LayoutTable[i].tabIndex;
        return tabIndex < 0 ? LayoutTable.size() : static_cast<std::size_t>(tabIndex);
    });

    for (const std::size_t i : rows) {
        const ControlRow& row = LayoutTable[i];
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        DWORD extendedStyle = 0;
        const wchar_t* windowClass = runtime::LampClassName;
        if (row.tabIndex >= 0)
            style |= WS_TABSTOP;
        if (!row.enabled)
            style |= WS_DISABLED;
        if (row.kind == ControlKind::TextBox) {
            windowClass = WC_EDITW;
            style |= ES_AUTOHSCROLL;
            extendedStyle |= WS_EX_CLIENTEDGE;
        } else if (row.kind == ControlKind::CommandButton) {
            windowClass = WC_BUTTONW;
            style |= BS_PUSHBUTTON;
        }
        HWND control = CreateWindowExW(
            extendedStyle, windowClass, toUtf16(row.text).c_str(), style, 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(i))), instance, nullptr);
        if (control == nullptr)
            fail("cannot create a control");
        SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        controls_[i] = control;
        if (!row.accessibleName.empty())
            accessibility_.setName(control, toUtf16(row.accessibleName));

        std::string name(row.name);
        switch (row.kind) {
        case ControlKind::PictureBox:
            runtime::setLampColour(control, row.backColor);
            if (row.phase) {
                accessibility_.setDescription(control, lampState(row.backColor));
                lamps_.at(*row.phase) = std::make_unique<runtime::Win32PictureBox>(
                    control, std::move(name), [this, control](runtime::Colour colour) {
                        accessibility_.setDescription(control, lampState(colour));
                    });
            }
            break;
        case ControlKind::TextBox:
            // A box takes whatever is typed or pasted, whole; the text is
            // judged only when its phase begins.
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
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
        // The first control in the focus order that can take the focus gets
        // it when the window first becomes active.
        if (lastFocus_ == nullptr && row.tabIndex >= 0 && row.enabled)
            lastFocus_ = control;
    }

    for (const ControlRow& row : LayoutTable)
        if (row.kind == ControlKind::Timer)
            timer1_ = std::make_unique<runtime::Win32Timer>(std::string(row.name), [this] {
                delivery_.deliver([this] { form_->Timer1_Timer(); });
            });
}

void StoplightWindow::addToolTips() {
    toolTips_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                                nullptr, nullptr, nullptr);
    if (toolTips_ == nullptr)
        return; // the program works without them
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        if (LayoutTable[i].toolTip.empty() || controls_[i] == nullptr)
            continue;
        std::wstring text = toUtf16(LayoutTable[i].toolTip);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(controls_[i]);
        tool.lpszText = text.data();
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void StoplightWindow::applyLayout(UINT dpi) {
    const LOGFONTW message = messageFont(dpi);
    runtime::UniqueFont font(CreateFontIndirectW(&message));
    runtime::UniqueFont buttonFont;
    runtime::UniqueFont boxFont;
    for (std::size_t i = 0; i < LayoutTable.size(); ++i) {
        HWND control = controls_[i];
        if (control == nullptr)
            continue;
        const ControlRow& row = LayoutTable[i];
        SetWindowPos(control, nullptr, pixels(row.left, dpi), pixels(row.top, dpi),
                     pixels(row.width, dpi), pixels(row.height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        switch (row.kind) {
        case ControlKind::CommandButton:
            // Its frame and padding take 4 pixels at 96 dpi on either side.
            buttonFont = fittedFont(message, pixels(row.width - 120, dpi), captions(), dpi);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont.get()), TRUE);
            break;
        case ControlKind::TextBox:
            // All three boxes are alike: one font fits them all.
            if (!boxFont) {
                SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
                boxFont = fittedFont(message, textWidth(control), longestDurations(), dpi);
            }
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(boxFont.get()), TRUE);
            break;
        case ControlKind::PictureBox:
        case ControlKind::Timer:
            break;
        }
    }
    if (toolTips_ != nullptr)
        SendMessageW(toolTips_, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    // The controls have let go of the old fonts now.
    font_ = std::move(font);
    buttonFont_ = std::move(buttonFont);
    boxFont_ = std::move(boxFont);

    RECT frame{0, 0, pixels(Form1Window.clientWidth, dpi), pixels(Form1Window.clientHeight, dpi)};
    if (const auto adjust = dpiFunctions().adjustWindowRectExForDpi)
        adjust(&frame, WindowStyle, FALSE, 0, dpi);
    else
        AdjustWindowRectEx(&frame, WindowStyle, FALSE, 0);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
        onCommand(LOWORD(wParam), HIWORD(wParam));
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
    case ShowReportMessage:
        showNextReport();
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
        if (wParam == ModalLoopTimer && timer1_)
            timer1_->pollExpiry();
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
        KillTimer(window_, ModalLoopTimer);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void StoplightWindow::onCommand(int id, int code) {
    if (closing_ || id < FirstControlId)
        return;
    const auto row = static_cast<std::size_t>(id - FirstControlId);
    if (row >= LayoutTable.size())
        return;
    const ControlRow& control = LayoutTable[row];
    if (control.kind == ControlKind::PictureBox && code == runtime::LampGotFocus &&
        control.gotFocus != nullptr) {
        delivery_.deliver([this, handler = control.gotFocus] { (form_.get()->*handler)(); });
    } else if (control.kind == ControlKind::CommandButton && code == BN_CLICKED) {
        delivery_.deliver([this] { form_->Command1_Click(); });
    }
}

void StoplightWindow::restoreFocus() {
    HWND target = lastFocus_;
    if (target == nullptr || !IsWindow(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    if (target != nullptr)
        SetFocus(target);
}

void StoplightWindow::reportError(const runtime::RuntimeError& error) {
    // Stop at once, so no tick comes while the user reads the report; the
    // report itself waits until the failing handler has ended.
    reports_.push_back({toUtf16(form_->StopAfterError(error)), error.sourceBox()});
    PostMessageW(window_, ShowReportMessage, 0, 0);
}

void StoplightWindow::showNextReport() {
    if (reportShown_ || reports_.empty() || closing_)
        return;
    const Report report = std::move(reports_.front());
    reports_.pop_front();
    reportShown_ = true;
    MessageBoxW(window_, report.message.c_str(), toUtf16(Form1Window.caption).c_str(),
                MB_OK | MB_ICONWARNING);
    reportShown_ = false;
    if (closing_ || window_ == nullptr)
        return;
    // Back in the window, hand the user the text to correct, selected.
    if (report.box) {
        HWND box = boxWindows_.at(report.box->value);
        if (IsWindowEnabled(box)) {
            SetFocus(box);
            SendMessageW(box, EM_SETSEL, 0, -1);
        }
    }
    PostMessageW(window_, ShowReportMessage, 0, 0);
}

} // namespace ostavrin::window::win32
