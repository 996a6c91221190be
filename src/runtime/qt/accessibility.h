// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>

class QWidget;

namespace ostavrin::runtime {

// Has screen readers see the program's widgets as what they are: every
// line edit answers through TextBoxAccessible, and a top-level plain widget
// is a window (a frame), whose last child is its Announcer's status area.
// Safe to call more than once; call it before the first window is made.
void installAccessibility();

// Where a window tells a screen reader user what just happened: a status
// area in which each message appears as a notification. Screen readers speak
// a notification as it appears, reading its text a moment later; so each of
// the last few messages keeps a notification of its own, and one that comes
// close after another cannot take its words.
class Announcer : public QObject {
    Q_OBJECT
  public:
    static constexpr std::size_t Kept = 4;

    explicit Announcer(QWidget* window);

    void announce(const QString& message);
    // The signal's state as the status area reads it.
    void setStatus(const QString& text) { status_ = text; }
    const QString& status() const { return status_; }

    // The notifications made so far, at most Kept, each with its message.
    std::size_t notificationCount() const { return used_; }
    QObject* notification(std::size_t index) { return &notifications_.at(index); }
    const QString& notificationText(std::size_t index) const { return messages_.at(index); }

  signals:
    // After each message has been shown to screen readers.
    void announced(const QString& message);

  private:
    std::array<QObject, Kept> notifications_;
    std::array<QString, Kept> messages_;
    std::size_t used_ = 0;
    std::size_t next_ = 0;
    QString status_;
};

} // namespace ostavrin::runtime
