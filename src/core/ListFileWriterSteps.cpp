// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFileWriterSteps.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr mode_t PermissionBits = 07777;
// A temporary is named `.NAME.velmora-` and six letters or digits, beside the file NAME: hidden,
// and marked as ours, so that clearing a killed writer's copies never takes a file of the user's.
constexpr char TemporaryMarker[] = ".velmora-";
constexpr qsizetype TemporaryRandomLength = 6;

// The folder part of a path, with its slash ("" for a bare name), and the file's name.
std::pair<QByteArray, QByteArray> splitPath(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return {path.first(slash + 1), path.sliced(slash + 1)};
}

QByteArray temporaryPrefix(const QByteArray &fileName)
{
    return '.' + fileName + TemporaryMarker;
}

bool isTemporaryName(QByteArrayView name, const QByteArray &prefix)
{
    if (name.size() != prefix.size() + TemporaryRandomLength || !name.startsWith(prefix))
        return false;
    const QByteArrayView random = name.sliced(prefix.size());
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

QByteArray randomLetters(qsizetype count)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray letters(count, Qt::Uninitialized);
    for (char &letter : letters)
        letter = Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return letters;
}

} // namespace

namespace WriterSteps {

// The new file takes the old one's permissions, owner where we may set it (root editing someone's
// list), and extended attributes, among them the access control list that may be what lets a
// user write the list at all. Failing the owner is no reason to lose the write.
void copyMetadata(int from, int to)
{
    struct stat status
    {
    };
    if (::fstat(from, &status) != 0)
        return;
    ::fchmod(to, status.st_mode & PermissionBits);
    if ((status.st_uid != ::geteuid() || status.st_gid != ::getegid())
        && ::fchown(to, status.st_uid, status.st_gid) != 0)
        errno = 0;
    const ssize_t namesSize = ::flistxattr(from, nullptr, 0);
    if (namesSize <= 0)
        return;
    std::vector<char> names(static_cast<std::size_t>(namesSize));
    const ssize_t got = ::flistxattr(from, names.data(), names.size());
    for (ssize_t i = 0; i < got; i += ssize_t(std::strlen(names.data() + i)) + 1) {
        const char *name = names.data() + i;
        const ssize_t valueSize = ::fgetxattr(from, name, nullptr, 0);
        if (valueSize < 0)
            continue;
        std::vector<char> value(static_cast<std::size_t>(valueSize));
        if (::fgetxattr(from, name, value.data(), value.size()) == valueSize)
            ::fsetxattr(to, name, value.data(), value.size(), 0);
    }
}

// Past a file-size limit the kernel sends SIGXFSZ, which would end the program and leave the new
// file behind; ignored, the write fails with EFBIG and is reported like any other.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// A new file beside the target that no one else has opened: O_EXCL, and never through a link.
FileDescriptor createTemporary(const QByteArray &targetPath, mode_t mode, QByteArray &temporaryPath)
{
    constexpr int Attempts = 100;
    const auto [folder, fileName] = splitPath(targetPath);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        temporaryPath = folder + temporaryPrefix(fileName) + randomLetters(TemporaryRandomLength);
        FileDescriptor fd(
            ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.isOpen() || errno != EEXIST)
            return fd;
    }
    return FileDescriptor();
}

// A file that appeared since it was found missing is not replaced blindly; where the file
// system cannot refuse that, a plain rename does.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    return ::rename(from.constData(), to.constData());
}

// After the rename the folder's entry must reach the disk too, or a power cut could bring back
// the old list after a write was reported done.
void syncFolderOf(const QByteArray &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const FileDescriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        ::fsync(fd.get());
}

// A writer killed between creating its new file and the rename leaves a full copy behind. Under
// the lock no other writer of this file is using one, so such copies are removed: only in the
// folder where the temporaries of this file are made, only names of exactly our pattern, and only
// plain files with no other name, of ours or of the list's owner. A link, a folder or someone
// else's file with such a name stays.
void removeStaleTemporaries(const QByteArray &targetPath, int lockFd)
{
    const auto [folderPath, fileName] = splitPath(targetPath);
    const QByteArray prefix = temporaryPrefix(fileName);
    struct stat list
    {
    };
    if (::fstat(lockFd, &list) != 0)
        return;
    const FileDescriptor folder(
        ::open(folderPath.isEmpty() ? "." : folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return;
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(::fdopendir(::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0)),
                                                       &::closedir);
    if (!entries)
        return;
    while (const dirent *entry = ::readdir(entries.get())) {
        const char *name = entry->d_name;
        struct stat status
        {
        };
        if (isTemporaryName(name, prefix) && ::fstatat(folder.get(), name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_nlink == 1
            && (status.st_uid == ::geteuid() || status.st_uid == list.st_uid))
            ::unlinkat(folder.get(), name, 0);
    }
}

} // namespace WriterSteps
