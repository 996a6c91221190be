// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "qt/core_names.h"
#include <QAccessibleWidget>
#include <QString>

#include <utility>
#include <vector>

class QLineEdit;

namespace ostavrin::qt {

// A text cut into the units a screen reader moves by: each piece as its
// (start, end) offsets, in order, together covering the whole text. Offsets
// count UTF-16 code units, as the box's caret does.
//   CharBoundary: one character each (a surrogate pair stays whole).
//   WordBoundary: a word with the blanks after it; blanks before the first
//                 word are a piece of their own.
//   Sentence, line, paragraph and no boundary: the box holds one line, so
//                 the whole text is one piece.
// An empty text has no pieces.
std::vector<std::pair<int, int>> textPieces(const QString& text,
                                            QAccessible::TextBoundaryType unit);

// What a screen reader is told of a one-line text box. For every offset from
// 0 to the text's length, inclusive, and every kind of unit, the text at,
// before and after the offset is answered at once: the piece holding the
// offset (at the length: the last piece, or nothing for characters), the one
// before it and the one after it. The text's attributes are one run over
// the whole text.
// The dynamic property of a box that holds the key (a QKeySequence) that
// moves the focus to it from anywhere in the window.
inline constexpr char AccessKeyProperty[] = "accessKey";

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    // The key that moves the focus to the box (its AccessKeyProperty), as
    // the binding of its focus action.
    QStringList keyBindingsForAction(const QString& action) const override;
    // Also the box's lamp, whose duration it holds: the box controls it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType unit, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    QLineEdit& edit() const;
    // The piece around `offset`, or the one `step` pieces from it.
    QString piece(int offset, QAccessible::TextBoundaryType unit, int step, int* startOffset,
                  int* endOffset) const;
};

} // namespace ostavrin::qt
