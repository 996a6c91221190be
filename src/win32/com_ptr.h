// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "win32/core_names.h"

namespace ostavrin::win32 {

// An owned reference to a COM object.
template <typename T> class ComPtr {
  public:
    ComPtr() = default;
    explicit ComPtr(T* owned) : object_(owned) {}
    ~ComPtr() {
        if (object_ != nullptr)
            object_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void** out() { return reinterpret_cast<void**>(&object_); }

  private:
    T* object_ = nullptr;
};

} // namespace ostavrin::win32
