// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ListEncoding.h"
#include "ResultLine.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

// Far more than a list line shows; drawing, measuring or eliding more would only cost time. A
// name of megabytes is shown cut to this many bytes, followed by an ellipsis; its bytes stay whole.
inline constexpr qsizetype MaxShownBytes = 4096;

inline QString shownText(QByteArrayView bytes)
{
    return decodeListTextPrefix(bytes, MaxShownBytes);
}

// A result line as its list shows it: a name of megabytes cut, the years kept.
inline QString shownLine(const ResultLine &line)
{
    const QByteArrayView name = line.name();
    if (name.size() <= MaxShownBytes)
        return shownText(line.bytes());
    return shownText(name) + decodeListText(QByteArrayView(line.bytes()).sliced(name.size()));
}
