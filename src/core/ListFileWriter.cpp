// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFileWriter.h"

#include "ListFileError.h"
#include "ListFileWriterSteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace WriterSteps;

namespace {

constexpr mode_t AnyWriteBit = 0222;
constexpr mode_t NewFileMode = 0666; // less the umask, as any program creates a file
constexpr mode_t PrivateMode = 0600; // until the old file's permissions are copied

ListFileWriter::LockWait &lockWait()
{
    static ListFileWriter::LockWait wait;
    return wait;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString plantedLinkReason()
{
    return QCoreApplication::translate("ListFileError", "It is a symbolic link to a file that belongs to someone else");
}

} // namespace

ListFileWriter::ListFileWriter(const QString &fileName, Target target)
    : m_fileName(fileName)
{
    resolveTarget(target);
    if (!m_missing)
        lock();
}

void ListFileWriter::setLockWait(LockWait wait)
{
    lockWait() = std::move(wait);
}

bool ListFileWriter::blockUntilLocked(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// A link is followed only where the kernel's protected-symlinks rule would follow it in a shared
// folder: to a regular file owned by the link's owner or by us. Otherwise another user's link
// could make us rewrite any file we may write.
void ListFileWriter::resolveTarget(Target mode)
{
    const QByteArray path = QFile::encodeName(m_fileName);
    struct stat link
    {
    }, target{};
    if (::lstat(path.constData(), &link) != 0) {
        if (mode == Target::MustExist)
            throw ListFileError::cannotOpen(m_fileName, errno);
        if (errno != ENOENT)
            throw ListFileError::cannotCreate(m_fileName, errno);
        m_target = m_fileName;
        m_missing = true;
        return;
    }
    if (::stat(path.constData(), &target) != 0)
        throw ListFileError::cannotCreate(m_fileName, errno);
    if (const QString reason = notRegularFileReason(target.st_mode); !reason.isEmpty())
        throw ListFileError::cannotCreate(m_fileName, reason);
    m_target = m_fileName;
    if (!S_ISLNK(link.st_mode))
        return;
    if (target.st_uid != link.st_uid && target.st_uid != ::geteuid())
        throw ListFileError::cannotCreate(m_fileName, plantedLinkReason());
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        throw ListFileError::cannotCreate(m_fileName, errno);
    m_target = QFile::decodeName(resolved);
}

// The lock sits on the list file itself, and the kernel drops it when its holder dies, so no
// lock is ever left stale. Each write replaces the file, so a holder must check that the file it
// locked is still the one at the path.
void ListFileWriter::lock()
{
    const QByteArray path = QFile::encodeName(m_target);
    for (;;) {
        m_lock.reset(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (!m_lock.isOpen())
            throw ListFileError::cannotOpen(m_fileName, errno);
        struct stat locked
        {
        }, current{};
        if (::fstat(m_lock.get(), &locked) != 0)
            throw ListFileError::cannotOpen(m_fileName, errno);
        if (const QString reason = notRegularFileReason(locked.st_mode); !reason.isEmpty())
            throw ListFileError::cannotCreate(m_fileName, reason);
        if (::flock(m_lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                throw ListFileError::cannotCreate(m_fileName, errno);
            const bool held = lockWait() ? lockWait()(m_lock.get(), m_fileName) : blockUntilLocked(m_lock.get());
            if (!held)
                throw ListFileError::cannotCreate(m_fileName, EWOULDBLOCK);
        }
        if (::stat(path.constData(), &current) == 0 && sameFile(locked, current))
            return;
    }
}

// Refuses a file that the user cannot change, even as root: the program must not override a
// list that someone marked read-only.
void ListFileWriter::checkWritable() const
{
    const QByteArray path = QFile::encodeName(m_target);
    if (::access(path.constData(), W_OK) != 0)
        throw ListFileError::cannotCreate(m_fileName, errno);
    struct stat status
    {
    };
    if (::fstat(m_lock.get(), &status) == 0 && (status.st_mode & AnyWriteBit) == 0)
        throw ListFileError::cannotCreate(m_fileName, EACCES);
}


void ListFileWriter::replace(const QByteArray &text) const
{
    replace([&text](ListTextSink &sink) { sink.append(text); });
}

// Writes the text to a new file beside the target and renames it over the target, so the old
// content stays whole until the new one is complete on disk.
void ListFileWriter::replace(const std::function<void(ListTextSink &)> &write) const
{
    if (!m_missing) {
        checkWritable();
        removeStaleTemporaries(QFile::encodeName(m_target), m_lock.get());
    }
    ignoreFileSizeSignal();
    const QByteArray targetPath = QFile::encodeName(m_target);
    QByteArray temporaryPath;
    FileDescriptor temporary = createTemporary(targetPath, m_missing ? NewFileMode : PrivateMode, temporaryPath);
    if (!temporary.isOpen())
        throw ListFileError::cannotCreate(m_fileName, errno);

    if (!m_missing)
        copyMetadata(m_lock.get(), temporary.get());
    bool written = false;
    try {
        ListTextSink sink(temporary.get());
        write(sink);
        written = sink.finish();
    } catch (...) {
        ::unlink(temporaryPath.constData());
        throw;
    }
    const int writeError = written ? 0 : errno;
    if (::close(temporary.release()) != 0 || !written) {
        const int error = writeError != 0 ? writeError : errno;
        ::unlink(temporaryPath.constData());
        throw ListFileError::streamWrite(m_fileName, error);
    }
    const int renamed = m_missing ? renameNoReplace(temporaryPath, targetPath)
                                  : ::rename(temporaryPath.constData(), targetPath.constData());
    if (renamed != 0) {
        const int error = errno;
        ::unlink(temporaryPath.constData());
        throw ListFileError::cannotCreate(m_fileName, error);
    }
    syncFolderOf(targetPath);
}

void writeWholeFile(const QString &fileName, const QByteArray &bytes)
{
    const ListFileWriter writer(fileName, ListFileWriter::Target::MayBeMissing);
    writer.replace(bytes);
}

void EnsureListFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status
    {
    };
    if (::lstat(path.constData(), &status) == 0) {
        // A link to nothing is not followed to create a file wherever it points.
        if (S_ISLNK(status.st_mode) && ::stat(path.constData(), &status) != 0)
            throw ListFileError::cannotCreate(fileName, errno);
        if (S_ISDIR(status.st_mode))
            throw ListFileError::cannotCreate(fileName, EISDIR);
        return;
    }
    // O_EXCL: a file that appeared since the test keeps its lines, and no link is followed.
    const FileDescriptor file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen() && errno != EEXIST)
        throw ListFileError::cannotCreate(fileName, errno);
}
