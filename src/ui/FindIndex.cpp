// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindIndex.h"

#include "ListFileError.h"
#include "VelmoraApplication.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>

FindIndex::FindIndex(QObject *parent)
    : QObject(parent)
    , m_folder(QDir::currentPath())
{
    connect(&m_watcher, &QFutureWatcher<Built>::finished, this, &FindIndex::built);
}

FindIndex::~FindIndex()
{
    m_watcher.waitForFinished();
}

bool FindIndex::refresh()
{
    const ListsSnapshot now = ListsSnapshot::take(m_folder);
    if (m_watcher.isRunning()) {
        m_building = now; // built again when this build ends, if the lists changed meanwhile
        return false;
    }
    if (m_search && now == m_indexed)
        return true;
    build(now);
    return false;
}

void FindIndex::build(const ListsSnapshot &lists)
{
    // The old index goes first: two indexes of big lists at once would double the memory.
    m_search.reset();
    m_indexed = m_building = lists;
    m_watcher.setFuture(QtConcurrent::run(
        [folder = m_folder] { return std::make_shared<const ArtistSearch>(ArtistSearch::fromFolder(folder)); }));
}

void FindIndex::built()
{
    Built search = m_watcher.result();
    if (m_building != m_indexed) {
        build(m_building);
        return;
    }
    m_search = std::move(search);
    Q_EMIT ready();
    QStringList messages;
    QStringList details;
    for (const ListReadFailure &failure : m_search->failures()) {
        messages.append(VelmoraApplication::withFullStop(failure.message));
        details.append(failure.details);
    }
    // Raised from an event of its own, so that the watcher's signal has returned when the report
    // shows it.
    if (!messages.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [error = ListFileError(messages.join(u'\n'), details.join(u'\n'))] { throw error; },
            Qt::QueuedConnection);
    }
}
