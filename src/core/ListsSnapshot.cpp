// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListsSnapshot.h"

#include <QtCore/QFile>

#include <cerrno>
#include <sys/stat.h>

ListsSnapshot ListsSnapshot::take(const QString &folder)
{
    ListsSnapshot snapshot;
    snapshot.m_taken = true;
    for (const ArtistCategory category : AllCategories) {
        FileState &file = snapshot.m_files[std::size_t(categoryIndex(category))];
        struct stat status
        {
        };
        // Followed like the reads follow a link, so a link to a list counts as the list.
        if (::stat(QFile::encodeName(folder + u'/' + listFileName(category)).constData(), &status) != 0) {
            file.error = errno;
            continue;
        }
        file.device = quint64(status.st_dev);
        file.inode = quint64(status.st_ino);
        file.size = qint64(status.st_size);
        file.modifiedSeconds = qint64(status.st_mtim.tv_sec);
        file.modifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    }
    return snapshot;
}
