// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#include "text_box_accessible.h"
#include "qt/core_names.h"

#include "picture_box_accessible.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace ostavrin::qt {

namespace {

// A word takes the blanks after it; blanks with no word before them stand alone.
void addWordPiece(std::vector<std::pair<int, int>>& pieces, const QString& text, int from, int to) {
    // Stays true only if the whole range is white space. For "ab cd" the ranges 0-2, 2-3 and 3-5
    // come in: the blank 2-3 stretches the first piece to 0-3, and 3-5 starts a new one.
    bool blank = true;
    for (int i = from; i < to; ++i)
        blank = blank && text[i].isSpace();
    if (blank && !pieces.empty())
        pieces.back().second = to;
    else
        pieces.emplace_back(from, to);
}

} // namespace

// Cuts the text into half-open ranges of UTF-16 units, in order and without gaps from 0 to its
// length; piece() relies on this to find an offset by the ends alone. Empty text has no pieces.
std::vector<std::pair<int, int>> textPieces(const QString& text,
                                            QAccessible::TextBoundaryType unit) {
    const int length = static_cast<int>(text.size());
    std::vector<std::pair<int, int>> pieces;
    if (length == 0)
        return pieces;
    switch (unit) {
    case QAccessible::CharBoundary:
        for (int at = 0; at < length;) {
            // A character outside the basic plane takes two units and must not be split: "a"
            // followed by one gives 0-1 and 1-3. A surrogate without its partner stands alone as
            // one unit.
            const bool pair =
                text[at].isHighSurrogate() && at + 1 < length && text[at + 1].isLowSurrogate();
            const int next = at + (pair ? 2 : 1);
            pieces.emplace_back(at, next);
            at = next;
        }
        return pieces;
    case QAccessible::WordBoundary: {
        // Unicode's word boundaries, walked forward only: each step must
        // advance, so the walk ends after at most `length` steps.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
        int from = 0;
        // The finder returns -1 when no boundary is left, which fails `to > from` and ends the
        // walk.
        for (qsizetype to = finder.toNextBoundary(); to > from && to <= length;
             to = finder.toNextBoundary()) {
            addWordPiece(pieces, text, from, static_cast<int>(to));
            from = static_cast<int>(to);
        }
        // Should the walk stop short of the end, the rest still becomes a piece, so that no offset
        // is left uncovered.
        if (from < length)
            addWordPiece(pieces, text, from, length);
        return pieces;
    }
    // The box holds a single line, so for these units the whole text is one piece.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    pieces.emplace_back(0, length);
    return pieces;
}

TextBoxAccessible::TextBoxAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

// The cast is unchecked; it holds because the constructor takes nothing but a QLineEdit.
QLineEdit& TextBoxAccessible::edit() const {
    return *static_cast<QLineEdit*>(widget());
}

// Each cast moves the pointer to that base's own part of the object before its type is lost in
// void*. Returning plain `this` would hand the caller the wrong address.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit().isReadOnly();
    state.editable = !edit().isReadOnly();
    state.selectableText = true;
    state.passwordEdit = edit().echoMode() != QLineEdit::Normal;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text kind) const {
    // The text as displayed, not as stored: where the echo mode masks it, a reader gets only the
    // mask. The offsets of the reading methods below count in this same text.
    if (kind == QAccessible::Value)
        return edit().displayText();
    // The window stores the key as a property when it builds the box. Without one the sequence is
    // empty and so is the string.
    if (kind == QAccessible::Accelerator)
        return edit().property(AccessKeyProperty).value<QKeySequence>().toString();
    return QAccessibleWidget::text(kind);
}

QStringList TextBoxAccessible::keyBindingsForAction(const QString& action) const {
    const QString key = text(QAccessible::Accelerator);
    // The key only moves the focus, so it is listed for that action and no other.
    if (action != setFocusAction() || key.isEmpty())
        return QAccessibleWidget::keyBindingsForAction(action);
    return {key};
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TextBoxAccessible::relations(QAccessible::Relation match) const {
    return QAccessibleWidget::relations(match) + lampsControlledBy(widget(), match);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (selectionIndex != 0 || !edit().hasSelectedText())
        return;
    *startOffset = edit().selectionStart();
    *endOffset = edit().selectionEnd();
}

int TextBoxAccessible::selectionCount() const {
    return edit().hasSelectedText() ? 1 : 0;
}

// The box has one selection at most, so adding one replaces what was selected.
void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit().deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // A range outside the text is ignored, not cut to fit. The box wants a start and a length, so
    // 2 to 5 becomes start 2, length 3.
    if (selectionIndex != 0 || startOffset < 0 || startOffset > endOffset ||
        endOffset > characterCount())
        return;
    edit().setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const {
    return edit().cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position) {
    edit().setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    const QString shown = edit().displayText();
    const int length = static_cast<int>(shown.size());
    // A negative or too large end means the end of the text: for "12.5", 1 to -1 gives "2.5". The
    // end is settled first, so a start beyond the text fails the next check.
    if (endOffset < 0 || endOffset > length)
        endOffset = length;
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    return shown.mid(startOffset, endOffset - startOffset);
}

// The shared search behind the three methods below: finds the piece at the offset, then goes
// `step` pieces on, with -1 for before, 0 for at and 1 for after.
QString TextBoxAccessible::piece(int offset, QAccessible::TextBoundaryType unit, int step,
                                 int* startOffset, int* endOffset) const {
    const QString shown = edit().displayText();
    const int length = static_cast<int>(shown.size());
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    const std::vector<std::pair<int, int>> pieces = textPieces(shown, unit);
    const int count = static_cast<int>(pieces.size());
    // The piece holding the offset. The end of the text closes the last word
    // or line, but holds no character.
    int at = 0;
    // Ends are exclusive, so an offset equal to one belongs to the next piece: in "ab cd", with
    // words 0-3 and 3-5, offset 3 finds the second.
    while (at < count && offset >= pieces[static_cast<std::size_t>(at)].second)
        ++at;
    // At offset 5 of "ab cd" the word is still 3-5. By characters the position stays past the last
    // piece, so "at" is empty and "before" gives the "d".
    if (at == count && count > 0 && unit != QAccessible::CharBoundary)
        at = count - 1;
    const int wanted = at + step;
    if (wanted < 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // Empty text comes here too for steps 0 and 1, with both offsets 0.
    if (wanted >= count) {
        *startOffset = *endOffset = length;
        return {};
    }
    *startOffset = pieces[static_cast<std::size_t>(wanted)].first;
    *endOffset = pieces[static_cast<std::size_t>(wanted)].second;
    return shown.mid(*startOffset, *endOffset - *startOffset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType unit,
                                            int* startOffset, int* endOffset) const {
    return piece(offset, unit, -1, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType unit,
                                           int* startOffset, int* endOffset) const {
    return piece(offset, unit, 1, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType unit,
                                        int* startOffset, int* endOffset) const {
    return piece(offset, unit, 0, startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const {
    return static_cast<int>(edit().displayText().size());
}

QRect TextBoxAccessible::characterRect(int offset) const {
    const QLineEdit& box = edit();
    const QString shown = box.displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    // The caret's rectangle places the text as it is scrolled; a character
    // lies the width of the text between them away from the caret.
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(box.font());
    const int caretAt = box.cursorPosition();
    // Signed distance: with the caret at 3, its middle at x 40 and characters 8 wide, offset 1
    // lies at 40 - 16 = 24.
    const auto widthBetween = [&](int from, int to) {
        return from <= to ? metrics.horizontalAdvance(shown.mid(from, to - from))
                          : -metrics.horizontalAdvance(shown.mid(to, from - to));
    };
    const int caretX = caret.left() + caret.width() / 2;
    const int left = caretX + widthBetween(caretAt, offset);
    const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
    const QPoint topLeft = box.mapToGlobal(QPoint(left, caret.top()));
    // At least one pixel wide, since an empty rectangle would contain no point and offsetAtPoint()
    // could never match it.
    return {topLeft, QSize(std::max(width, 1), caret.height())};
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    QLineEdit& box = edit();
    const QPoint local = box.mapFromGlobal(point);
    if (!box.rect().contains(local))
        return -1;
    // The caret position nearest the point lies on either side of the
    // character under it.
    const int nearest = box.cursorPositionAt(local);
    // Either candidate may be outside the text, -1 or its length; characterRect() then returns an
    // empty rectangle, which matches nothing.
    for (const int offset : {nearest - 1, nearest})
        if (characterRect(offset).contains(point))
            return offset;
    // Inside the box but on no character, as in the space after the text, the nearest caret
    // position answers, which can equal the text's length.
    return nearest;
}

// Moving the cursor is what scrolls the box. The start comes last so that it is in view even if
// the range is wider than the box; the cursor stays there.
void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    edit().setCursorPosition(endIndex);
    edit().setCursorPosition(startIndex);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run without attributes over the whole text: a reader that walks
    // the runs to split the text for speaking gets all of it.
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Deleting and inserting both end here, as an empty replacement and an empty range. In "12.5",
// replacing 3 to 4 with "0" gives "12.0". Offsets are checked against the stored text, and a
// read-only or disabled box is left as it is.
void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit& box = edit();
    if (box.isReadOnly() || !box.isEnabled() || startOffset < 0 || startOffset > endOffset ||
        endOffset > box.text().size())
        return;
    // Through the box's own editing, so that undo works as after typing.
    box.setSelection(startOffset, endOffset - startOffset);
    // Replaces the selection just made, or inserts at the cursor if the range was empty. A change
    // sends textChanged, so listeners hear of it as they do of typing.
    box.insert(text);
}

} // namespace ostavrin::qt
