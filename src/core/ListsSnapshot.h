// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QString>

#include <array>

// What the six list files of a folder are on disk at one moment: for each, its identity (device
// and inode), size and modification time, or why it could not be looked at. Two snapshots differ
// as soon as any list was written (a write replaces the file, so even a change that keeps the
// size and the second gives a new inode), created, removed or replaced: what was read from the
// lists before is then out of date.
class ListsSnapshot final
{
public:
    // No folder taken yet: differs from every snapshot taken.
    ListsSnapshot() = default;
    // The folder by its absolute path.
    static ListsSnapshot take(const QString &folder);

    bool operator==(const ListsSnapshot &other) const = default;

private:
    struct FileState
    {
        int error = 0; // 0 when looked at; ENOENT when missing
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;

        bool operator==(const FileState &other) const = default;
    };

    bool m_taken = false;
    std::array<FileState, CategoryCount> m_files{};
};
