// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArray>

#include <optional>

// An artist as a selector holds it: the category and the name's bytes.
struct ArtistKey
{
    ArtistCategory category = ArtistCategory::Authors;
    QByteArray name;

    bool operator==(const ArtistKey &other) const = default;
};

// What a change to the lists did to one artist: renamed or moved it (both), removed it (no
// after) or added it (no before). A query for the artist before follows it to the artist after.
struct ArtistMove
{
    std::optional<ArtistKey> before;
    std::optional<ArtistKey> after;

    ArtistMove reversed() const { return {after, before}; }
};
