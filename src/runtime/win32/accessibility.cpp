// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <initguid.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

namespace ostavrin::runtime {

namespace {
// Shared by both setters; without the service it returns before touching the list, so the
// destructor then has nothing to clear.
void annotate(IAccPropServices* services, std::vector<HWND>& annotated, HWND control,
              const MSAAPROPID& property, std::wstring_view text) noexcept {
    if (services == nullptr)
        return;
    try {
        // A string_view need not end in a null character, which SetHwndPropStr relies on, hence
        // the copy.
        const std::wstring value(text);
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                 value.c_str());
        // A control given both a name and a description is listed once, since one clearing call
        // covers both.
        if (std::ranges::find(annotated, control) == annotated.end())
            annotated.push_back(control);
    } catch (...) {
        // Out of memory: the control keeps the name it had.
    }
}
} // namespace

Accessibility::Accessibility() {
    void* services = nullptr;
    // On failure services_ stays null, and the setters and the destructor then do nothing.
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, &services)))
        services_ = static_cast<IAccPropServices*>(services);
}

Accessibility::~Accessibility() {
    if (services_ == nullptr)
        return;
    // Must list each property the setters write; one missing here would not be cleared.
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (HWND control : annotated_)
        services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                  properties, 2);
    // Comes last because the clearing calls go through this pointer.
    services_->Release();
}

void Accessibility::setName(HWND control, std::wstring_view name) noexcept {
    annotate(services_, annotated_, control, PROPID_ACC_NAME, name);
}

void Accessibility::setDescription(HWND control, std::wstring_view description) noexcept {
    annotate(services_, annotated_, control, PROPID_ACC_DESCRIPTION, description);
}

} // namespace ostavrin::runtime
