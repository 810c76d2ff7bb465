// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtWidgets/QDialog>

// The program's two modal windows of the design: closed by their close box, Alt+F4, the system
// menu or Esc (QDialog's own: it rejects, as closing does), and centred each time one opens.
class VelmoraDialog : public QDialog
{
    Q_OBJECT

public:
    VelmoraDialog(const QString &caption, QSize clientSize, Qt::WindowFlags frameButtons);
};
