// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/controls.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ostavrin::web {

// The controls as the page's elements, each named by its row of the layout
// table.

class PagePictureBox final : public runtime::PictureBox {
  public:
    PagePictureBox(int row, runtime::Colour colour) : row_(row), colour_(colour) {}
    void setBackColor(runtime::Colour colour) override;
    void setEnabled(bool enabled) override;
    void setFocus() override;

  private:
    int row_;
    runtime::Colour colour_;
};

class PageTextBox final : public runtime::TextBox {
  public:
    explicit PageTextBox(int row) : row_(row) {}
    std::string text() const override;
    void setEnabled(bool enabled) override;
    std::optional<std::uint64_t> revision() const override { return revision_; }
    // The user changed the text.
    void changed() { ++revision_; }
    bool enabled() const;

  private:
    int row_;
    std::uint64_t revision_ = 0;
};

class PageCommandButton final : public runtime::CommandButton {
  public:
    explicit PageCommandButton(int row) : row_(row) {}
    void setCaption(std::string_view caption) override;

  private:
    int row_;
};

} // namespace ostavrin::web
