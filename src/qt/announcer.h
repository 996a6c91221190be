// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/session.h"
#include "qt/core_names.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>

class QWidget;

namespace ostavrin::qt {

// Where a window tells a screen reader user what just happened: a status
// area in which each message appears as a notification. Screen readers speak
// a notification as it appears, reading its text a moment later; so each of
// the last few messages keeps a notification of its own, and one that comes
// close after another cannot take its words. A notification carries its text
// as a label inside it, where a screen reader's list of notifications reads
// it. The status area itself is named by the window's current state, for a
// screen reader's "read status bar"; nothing of it is drawn.
class Announcer : public QObject {
    Q_OBJECT
  public:
    static constexpr std::size_t Kept = window::Frontend::KeptAnnouncements;

    explicit Announcer(QWidget* window);

    void announce(const QString& message);
    // The signal's state as the status area reads it. Each change is told
    // to screen readers: the caller bounds how often it changes.
    void setStatus(const QString& text);
    const QString& status() const { return status_; }

    // The notifications made so far, at most Kept, each with its message
    // and the label that carries it.
    std::size_t notificationCount() const { return used_; }
    QObject* notification(std::size_t index) { return &notifications_.at(index); }
    QObject* notificationLabel(std::size_t index) { return &labels_.at(index); }
    const QString& notificationText(std::size_t index) const { return messages_.at(index); }

  signals:
    // After each message has been shown to screen readers.
    void announced(const QString& message);

  private:
    std::array<QObject, Kept> notifications_;
    std::array<QObject, Kept> labels_;
    std::array<QString, Kept> messages_;
    std::size_t used_ = 0;
    std::size_t next_ = 0;
    QString status_;
};

} // namespace ostavrin::qt
