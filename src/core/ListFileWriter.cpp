#include "ListFileWriter.h"

#include "ListFileError.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a writer waits for another one before it gives up, and how often it asks.
constexpr int LockWaitMSec = 10'000;
constexpr int LockPollMSec = 5;

constexpr mode_t AnyWriteBit = 0222;

QString resolvedTarget(const QString &fileName)
{
    char resolved[PATH_MAX];
    if (::realpath(QFile::encodeName(fileName).constData(), resolved))
        return QFile::decodeName(resolved);
    return fileName;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

ListFileWriter::ListFileWriter(const QString &fileName)
    : m_fileName(fileName)
    , m_target(resolvedTarget(fileName))
{
    lock();
}

ListFileWriter::~ListFileWriter()
{
    release();
}

// The lock sits on the list file itself, and the kernel drops it when its holder dies, so no
// lock is ever left stale. Each write replaces the file, so a holder must check that the file it
// locked is still the one at the path.
void ListFileWriter::lock()
{
    const QByteArray path = QFile::encodeName(m_target);
    const QDeadlineTimer deadline(LockWaitMSec);
    for (;;) {
        m_lockFd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (m_lockFd < 0)
            throw ListFileError::cannotOpen(m_fileName, errno);
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
            struct stat locked
            {
            }, current{};
            if (::fstat(m_lockFd, &locked) == 0 && ::stat(path.constData(), &current) == 0 && sameFile(locked, current))
                return;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            const int error = errno;
            release();
            throw ListFileError::cannotCreate(m_fileName, error);
        }
        release();
        if (deadline.hasExpired())
            throw ListFileError::cannotCreate(m_fileName, EWOULDBLOCK);
        QThread::msleep(LockPollMSec);
    }
}

void ListFileWriter::release()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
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
    if (::stat(path.constData(), &status) == 0 && (status.st_mode & AnyWriteBit) == 0)
        throw ListFileError::cannotCreate(m_fileName, EACCES);
}

namespace {

// The new file takes the old one's permissions, and its owner where we may set it (root editing
// someone's list); failing the latter is no reason to lose the write.
void copyModeAndOwner(int fd, const QByteArray &targetPath)
{
    struct stat status
    {
    };
    if (::stat(targetPath.constData(), &status) != 0)
        return;
    ::fchmod(fd, status.st_mode & 07777);
    if ((status.st_uid != ::geteuid() || status.st_gid != ::getegid())
        && ::fchown(fd, status.st_uid, status.st_gid) != 0)
        errno = 0; // the new file stays ours
}

bool writeAll(int fd, const QByteArray &text)
{
    const char *data = text.constData();
    qsizetype left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = 0; // a short write without an error: the caller counts it as a full disk
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return ::fdatasync(fd) == 0;
}

} // namespace

// Writes the text to a new file beside the target and renames it over the target, so the old
// content stays whole until the new one is complete on disk.
void ListFileWriter::replace(const QByteArray &text) const
{
    checkWritable();
    const QByteArray targetPath = QFile::encodeName(m_target);
    QByteArray temporaryPath = targetPath + ".XXXXXX";
    const int fd = ::mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (fd < 0)
        throw ListFileError::cannotCreate(m_fileName, errno);

    copyModeAndOwner(fd, targetPath);
    const bool written = writeAll(fd, text);
    const int writeError = written ? 0 : errno;
    if (::close(fd) != 0 || !written) {
        const int error = writeError != 0 ? writeError : errno;
        ::unlink(temporaryPath.constData());
        throw ListFileError::streamWrite(m_fileName, error);
    }
    if (::rename(temporaryPath.constData(), targetPath.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.constData());
        throw ListFileError::cannotCreate(m_fileName, error);
    }
}
