// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FindArtistForm.h"
#include "FindIndex.h"

#include <memory>

// A Find dialog of its own, over the lists of the current folder, as a window test opens it alone;
// the index goes with the dialog.
inline std::unique_ptr<FindArtistForm> standaloneFind()
{
    auto *index = new FindIndex;
    auto form = std::make_unique<FindArtistForm>(index, nullptr);
    index->setParent(form.get());
    return form;
}
