// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistSearch.h"
#include "ListFileError.h"
#include "ListsSnapshot.h"

#include <QtCore/QFutureWatcher>
#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <memory>
#include <optional>

// Find's index of the six lists, built on another thread and kept while the lists stay as they
// were: a big folder takes seconds to read and index, and the window goes on meanwhile. Each
// refresh() compares the lists with those the index was built from and starts a new build when
// they changed. A list that could not be read reaches the one error report once the build ends.
class FindIndex final : public QObject
{
    Q_OBJECT

public:
    explicit FindIndex(QObject *parent = nullptr);
    ~FindIndex() override;

    // True when the index is ready and matches the lists as they are now; otherwise a build is
    // under way, and ready() follows.
    bool refresh();
    // The index, or nothing while it is being built.
    const ArtistSearch *search() const { return m_search.get(); }

Q_SIGNALS:
    void ready();

private:
    using Built = std::shared_ptr<const ArtistSearch>;

    void build(const ListsSnapshot &lists);
    void built();

    QString m_folder;
    ListsSnapshot m_indexed; // the lists as the index (or the build under way) saw them
    ListsSnapshot m_building;
    Built m_search;
    QFutureWatcher<Built> m_watcher;
    // What could not be read, raised a turn after the build has ended, so that the watcher's
    // signal has returned when the report shows it.
    QTimer m_report;
    std::optional<ListFileError> m_failure;
};
