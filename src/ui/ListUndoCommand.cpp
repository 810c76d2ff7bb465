// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListUndoCommand.h"

#include "ListEdit.h"

#include <QtCore/QFileInfo>

ListUndoCommand::ListUndoCommand(const QString &text, std::vector<ListChange> changes, ArtistMove move)
    : QUndoCommand(text)
    , m_changes(std::move(changes))
    , m_move(std::move(move))
{ }

std::vector<ArtistCategory> ListUndoCommand::lists() const
{
    std::vector<ArtistCategory> categories;
    for (const ArtistCategory category : AllCategories) {
        for (const ListChange &change : m_changes) {
            if (QFileInfo(change.fileName).fileName() == listFileName(category)) {
                categories.push_back(category);
                break;
            }
        }
    }
    return categories;
}

// A refusal raises before anything is written, and the raise keeps the stack where it was.
void ListUndoCommand::undo()
{
    restoreListTexts(m_changes, true);
    m_written = false;
}

void ListUndoCommand::redo()
{
    if (std::exchange(m_written, true))
        return;
    restoreListTexts(m_changes, false);
}
