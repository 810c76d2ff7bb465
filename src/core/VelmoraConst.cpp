// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraConst.h"

#include <QtCore/QCoreApplication>

// Looks text up under Context, giving the untranslated source when no translation matches.
QString VelmoraConst::message(const char *text)
{
    return QCoreApplication::translate(Context, text);
}
