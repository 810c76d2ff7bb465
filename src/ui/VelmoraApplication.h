// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtWidgets/QApplication>

// The application object. It is the one place that reports a failure leaving an event handler;
// the program then goes on with the next event.
class VelmoraApplication final : public QApplication
{
public:
    VelmoraApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The executable's file name without folder, cut at its first full stop, every character
    // after the first in lower case.
    static QString programTitle();

    // A message as the report shows it: a full stop appended when its last character sorts after it.
    static QString withFullStop(const QString &message);

    // The top-level error report: the program's title, the stop icon, the message.
    static void reportFailure(const QString &message);

    // What the menu launcher could not do, as it told it through the environment, in the user's
    // language; empty when it told nothing. The variables are removed, so that programs started
    // from here do not inherit them.
    static QString takeLaunchProblem();

    // Shows the main window, then reports what the launcher could not do.
    static void showMainWindow(QWidget &window);

    // Fonts of the original design, with look-alikes where they are not installed.
    static void installFontSubstitutes();
};
