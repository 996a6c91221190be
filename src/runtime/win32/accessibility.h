// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32_api.h"

#include <string_view>
#include <vector>

struct IAccPropServices;

namespace ostavrin::runtime {

// Names and descriptions that screen readers read for a control, laid over
// what the system's accessibility proxy of the window reports. Needs COM
// initialised on the thread. Where the service is missing, it does nothing:
// the program works without it.
class Accessibility {
  public:
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    void setName(HWND control, std::wstring_view name) noexcept;
    void setDescription(HWND control, std::wstring_view description) noexcept;

  private:
    IAccPropServices* services_ = nullptr; // owned: released in the destructor
    std::vector<HWND> annotated_;
};

} // namespace ostavrin::runtime
