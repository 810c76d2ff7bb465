// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistMove.h"
#include "ListChange.h"

#include <QtGui/QUndoCommand>

#include <vector>

// One change the window made to the lists (an insert, an edit, a removal), as a step that can be
// undone and redone. Each step writes the lists' earlier or later texts back only while every one
// of them is still what Velmora wrote; otherwise it raises an error naming the file and changes
// nothing.
class ListUndoCommand final : public QUndoCommand
{
public:
    ListUndoCommand(const QString &text, std::vector<ListChange> changes, ArtistMove move = {});

    void undo() override;
    void redo() override;

    // What the step did to an artist, as it was done (redo) and as it is undone (reversed).
    const ArtistMove &move() const { return m_move; }
    // The lists it writes.
    std::vector<ArtistCategory> lists() const;

private:
    std::vector<ListChange> m_changes;
    ArtistMove m_move;
    bool m_written = true; // pushed after the write itself, so the first redo has nothing to do
};
