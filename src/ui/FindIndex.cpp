// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindIndex.h"

#include "VelmoraApplication.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>

FindIndex::FindIndex(QObject *parent)
    : QObject(parent)
    , m_folder(QDir::currentPath())
{
    connect(&m_watcher, &QFutureWatcher<Built>::finished, this, &FindIndex::built);
    m_report.setSingleShot(true);
    m_report.setInterval(0);
    connect(&m_report, &QTimer::timeout, this, [this] {
        if (std::optional<ListFileError> failure = std::exchange(m_failure, std::nullopt))
            throw *failure;
    });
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
    if (!messages.isEmpty()) {
        m_failure.emplace(messages.join(u'\n'), details.join(u'\n'));
        m_report.start();
    }
}
