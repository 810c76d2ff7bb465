// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraConst.h"

#include <QtCore/QCoreApplication>

// Looks text up under Context, giving the untranslated source when no translation matches.
QString VelmoraConst::message(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

QString Refusal::message() const
{
    // In one pass: a name that holds "%2" must not be filled in itself.
    const QString pattern = VelmoraConst::message(text);
    const QStringList &a = arguments;
    switch (a.size()) {
    case 0:
        return pattern;
    case 1:
        return pattern.arg(a[0]);
    case 2:
        return pattern.arg(a[0], a[1]);
    default:
        Q_ASSERT(a.size() == 3);
        return pattern.arg(a[0], a[1], a[2]);
    }
}
