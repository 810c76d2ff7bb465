// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QtGlobal>

// The span a query asks about: the chosen artist's lifetime, or the typed year twice. Nothing
// checks that fromYear <= toYear.
struct YearSpan
{
    qint32 fromYear = 0;
    qint32 toYear = 0;
};

// Whether a lifetime meets the span under the category's inclusion test, both bounds inclusive:
// a photographer meets a span that the lifetime overlaps; any other artist one that holds the
// death year, or whose last year the lifetime holds. No branch but on the category, which the
// scans fix before their loops.
inline bool SpanMatchesLifetime(ArtistCategory category, YearSpan span, qint32 birth, qint32 death)
{
    const bool bornBy = birth <= span.toYear;
    if (category == ArtistCategory::Photographers)
        return (death >= span.fromYear) & bornBy;
    return ((span.fromYear <= death) & (death <= span.toYear)) | ((span.toYear <= death) & bornBy);
}
