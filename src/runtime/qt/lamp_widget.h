// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>

namespace ostavrin::runtime {

// A picture box: a plain rectangle of its background colour, with no border
// and nothing drawn into it. It takes the focus by click and by Tab.
class LampWidget : public QWidget {
    Q_OBJECT
  public:
    explicit LampWidget(QWidget* parent = nullptr);

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

  signals:
    void focusGained();
    void backColorChanged(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QColor backColor_ = Qt::black;
};

} // namespace ostavrin::runtime
