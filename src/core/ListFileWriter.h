// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"
#include "ListTextSink.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

// The one way a list file is written. A writer locks the file against every other copy of the
// program for its lifetime, so a read-modify-write under it never loses another writer's line;
// replace() swaps in the new text in one step, so a failure or a crash leaves the old text whole.
// Only a regular file is ever replaced, and a symbolic link is followed only to a file of the
// link's owner or of the user running the program.
class ListFileWriter final
{
public:
    // Locks the file, which must exist; raises the create error when it cannot be written.
    explicit ListFileWriter(const QString &fileName);
    ListFileWriter(const ListFileWriter &) = delete;
    ListFileWriter &operator=(const ListFileWriter &) = delete;

    // Replaces the file's whole text; raises "Stream write error" or the create error.
    void replace(const QByteArray &text) const;
    // The same with a text that write() hands over piece by piece.
    void replace(const std::function<void(ListTextSink &)> &write) const;

    // How a writer waits while another one holds the lock: given the locked file's descriptor
    // and name, it returns once the lock is held (LOCK_EX), or false to give up. The default
    // blocks until the lock is free; the command line and the window say what they wait for.
    using LockWait = std::function<bool(int fd, const QString &fileName)>;
    static void setLockWait(LockWait wait);
    static bool blockUntilLocked(int fd);

private:
    void resolveTarget();
    void lock();
    void checkWritable() const;
    void removeStaleTemporaryFiles() const;

    QString m_fileName; // as the user named it, for messages
    QString m_target; // the file really written: a symbolic link stays a link to it
    FileDescriptor m_lock;
};
