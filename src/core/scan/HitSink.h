// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFormat.h"
#include "YearSpan.h"

#include <QtCore/QByteArrayView>

// What every form of a query's hit scan shares: where the hits go, and the shape of a scan of
// one piece.

namespace Scan {

// Takes the lines of a list that meet a query's span: their fields, as they stand in the piece.
class HitSink
{
public:
    virtual void hit(const RecordFields &fields) = 0;

protected:
    ~HitSink() = default;
};

// Hands every line of the piece that meets the span under the category's inclusion test to hits,
// in order. The piece is whole lines followed by a NUL and at least 64 more readable bytes, as a
// ListReader's pieces are. Returns true when a NUL ends the list.
using PieceScan = bool (*)(QByteArrayView piece, ArtistCategory category, YearSpan span, HitSink &hits);

} // namespace Scan
