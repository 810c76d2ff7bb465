// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraDialog.h"

#include "FormBuilder.h"

VelmoraDialog::VelmoraDialog(const QString &caption, QSize clientSize, Qt::WindowFlags frameButtons)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | frameButtons)
{
    setWindowTitle(caption);
    setFont(tahoma(11));
    resize(clientSize);
}
