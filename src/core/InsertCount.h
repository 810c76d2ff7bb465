// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ListChange.h"

#include <QtCore/QtGlobal>

// What an insert into a sorted list did: how many of the new lines went in, how many were there
// already (case ignored), and the list's texts before and after when the caller keeps them.
struct InsertCount
{
    qsizetype added = 0;
    qsizetype alreadyThere = 0;
    ListChange change; // empty unless the texts are kept
};
