// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListUndoCommand.h"

#include "ListEdit.h"

ListUndoCommand::ListUndoCommand(const QString &text, std::vector<ListChange> changes)
    : QUndoCommand(text)
    , m_changes(std::move(changes))
{ }

void ListUndoCommand::undo()
{
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change)
        restoreListText(change->fileName, change->after, change->before);
    m_written = false;
}

void ListUndoCommand::redo()
{
    if (std::exchange(m_written, true))
        return;
    for (const ListChange &change : m_changes)
        restoreListText(change.fileName, change.before, change.after);
}
