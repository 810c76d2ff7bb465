#include "ListText.h"

#include "ListFileError.h"
#include "VelmoraUtils.h"

#include <QtCore/QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ListText::ListText(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    m_lines.reserve(std::size_t(m_bytes.size() / 24 + 1));
    m_cutAtNul = forEachLine(m_bytes, [this](std::string_view line) { m_lines.push_back(line); });
}

NameList::NameList(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    m_names.reserve(std::size_t(m_bytes.size() / 24 + 1));
    forEachLine(m_bytes, [this](std::string_view line) { m_names.push_back(ExtractField(1, line)); });
}

NameList NameList::fromNames(const QByteArrayList &names)
{
    NameList list;
    list.m_bytes = names.join('\0');
    const char *p = list.m_bytes.constData();
    for (const QByteArray &name : names) {
        list.m_names.emplace_back(p, std::size_t(name.size()));
        p += name.size() + 1;
    }
    return list;
}

QByteArrayList NameList::toList() const
{
    QByteArrayList list;
    list.reserve(size());
    for (const std::string_view name : m_names)
        list.append(QByteArray(name.data(), qsizetype(name.size())));
    return list;
}

namespace {

// Closes the descriptor on every path out of a read.
struct FileDescriptor
{
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QByteArray readFileBytes(const QString &fileName)
{
    const FileDescriptor file{::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        throw ListFileError::cannotOpen(fileName, errno);

    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        throw ListFileError::cannotOpen(fileName, errno);
    if (S_ISDIR(status.st_mode))
        throw ListFileError::cannotOpen(fileName, EISDIR);

    QByteArray bytes;
    bytes.resize(qsizetype(status.st_size) + 1); // room to see the end without growing
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + 65536); // the file grew while we read it
        const ssize_t n = ::read(file.fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ListFileError::cannotOpen(fileName, errno);
        }
        if (n == 0)
            break;
        filled += n;
    }
    bytes.truncate(filled);
    return bytes;
}
