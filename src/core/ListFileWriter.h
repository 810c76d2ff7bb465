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
    // A list must be there already (an insert creates it first, empty); any other output may be
    // missing, and is then created whole by replace(), never half-written.
    enum class Target { MustExist, MayBeMissing };

    // Locks the file, which must exist unless allowed missing; raises the create error when it
    // cannot be written.
    explicit ListFileWriter(const QString &fileName, Target target = Target::MustExist);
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
    void resolveTarget(Target mode);
    void lock();
    void checkWritable() const;

    QString m_fileName; // as the user named it, for messages
    QString m_target; // the file really written: a symbolic link stays a link to it
    FileDescriptor m_lock;
    bool m_missing = false; // nothing to lock yet: replace() creates the file
};

// Writes bytes as the whole of fileName by the same rules as a list: a missing file is created
// (with the permissions the umask leaves of 0666), an existing one must be a regular file and is
// replaced in one step keeping its permissions, owner and extended attributes, and a link is
// followed only as a list's would be. Raises ListFileError; a failure leaves the old file whole.
void writeWholeFile(const QString &fileName, const QByteArray &bytes);

// Creates a list file empty when no file of that name exists (a directory counts as none), so
// that it can be read and locked; a link to nothing is refused, not followed.
void EnsureListFile(const QString &fileName);
