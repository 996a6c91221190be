// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ostavrin::runtime {

// Has screen readers see the program's widgets as what they are: every
// line edit answers through TextBoxAccessible, and a top-level plain widget
// is a window (a frame), whose last child is its Announcer's status area.
// Safe to call more than once; call it before the first window is made.
void installAccessibility();

// Where a window tells a screen reader user what just happened: a status
// area holding one notification, which appears anew with every message.
// Screen readers speak a notification as it appears.
class Announcer : public QObject {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* window);

    void announce(const QString& message);
    // The last message announced; empty before the first.
    const QString& message() const { return message_; }

  signals:
    // After each message has been shown to screen readers.
    void announced(const QString& message);

  private:
    QString message_;
    QObject notification_;
};

} // namespace ostavrin::runtime
