#include "ListText.h"

#include "ListFileError.h"
#include "VelmoraUtils.h"

#include <QtCore/QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

ListText::ListText(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    m_lines.reserve(std::size_t(m_bytes.size() / 24 + 1));
    m_cutAtNul = forEachLine(m_bytes, [this](std::string_view line) { m_lines.push_back(line); });
}

NameList::NameList(const QString &fileName)
{
    m_bytes.read(fileName);
    const std::string_view text = m_bytes.text();
    if (text.size() >= std::numeric_limits<quint32>::max())
        throw ListFileError::cannotOpen(fileName, EFBIG); // the line starts are 32-bit offsets
    m_lineStarts.reserve(text.size() / 24 + 1);
    forEachTerminatedLine(text,
                          [&](std::string_view line) { m_lineStarts.push_back(quint32(line.data() - text.data())); });
}

NameList NameList::fromNames(const QByteArrayList &names)
{
    QByteArray text;
    for (const QByteArray &name : names)
        text += name + ";\n";
    NameList list;
    list.m_bytes.assign(text);
    forEachLine(text,
                [&](std::string_view line) { list.m_lineStarts.push_back(quint32(line.data() - text.constData())); });
    return list;
}

std::string_view NameList::operator[](qsizetype i) const
{
    const std::string_view text = m_bytes.text();
    const auto *const start = reinterpret_cast<const unsigned char *>(text.data()) + m_lineStarts[std::size_t(i)];
    const auto *const stop = ListTextDetail::findStop(start, reinterpret_cast<const unsigned char *>(text.end()));
    if (*stop != ';')
        return {};
    return {reinterpret_cast<const char *>(start), std::size_t(stop - start)};
}

RecordFields LastRecordNamed(std::string_view text, std::string_view name)
{
    RecordFields last;
    forEachRecord(text, [&](const RecordFields &fields) {
        if (fields.name == name)
            last = fields;
    });
    return last;
}

QByteArrayList NameList::toList() const
{
    QByteArrayList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(QByteArray((*this)[i].data(), qsizetype((*this)[i].size())));
    return list;
}

void adviseHugePages(void *data, std::size_t size)
{
    constexpr std::uintptr_t HugePage = 2 << 20;
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (address + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (address + size) & ~(HugePage - 1);
    if (begin < end)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

QByteArray joinListLines(std::initializer_list<LineRange> ranges)
{
    qsizetype size = 0;
    for (const LineRange &range : ranges) {
        for (const std::string_view *line = range.first; line != range.second; ++line)
            size += qsizetype(line->size()) + 2;
    }
    QByteArray text(size, Qt::Uninitialized);
    adviseHugePages(text.data(), std::size_t(size));
    char *out = text.data();
    for (const LineRange &range : ranges) {
        for (const std::string_view *line = range.first; line != range.second; ++line) {
            out = std::copy(line->begin(), line->end(), out);
            *out++ = '\r';
            *out++ = '\n';
        }
    }
    return text;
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

// Reads a whole file into memory that grow(n) provides: at least n bytes, keeping the first ones.
// Returns the file's size.
template <typename Grow>
std::size_t readWholeFile(const QString &fileName, Grow &&grow)
{
    const FileDescriptor file{::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        throw ListFileError::cannotOpen(fileName, errno);

    struct stat status
    {
    };
    if (::fstat(file.fd, &status) != 0)
        throw ListFileError::cannotOpen(fileName, errno);
    if (S_ISDIR(status.st_mode))
        throw ListFileError::cannotOpen(fileName, EISDIR);

    std::size_t capacity = std::size_t(status.st_size) + 1; // room to see the end without growing
    char *data = grow(capacity);
    std::size_t filled = 0;
    for (;;) {
        if (filled == capacity) {
            capacity += 65536; // the file grew while we read it
            data = grow(capacity);
        }
        const ssize_t n = ::read(file.fd, data + filled, capacity - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw ListFileError::cannotOpen(fileName, errno);
        }
        if (n == 0)
            return filled;
        filled += std::size_t(n);
    }
}

} // namespace

QByteArray readFileBytes(const QString &fileName)
{
    QByteArray bytes;
    const std::size_t size = readWholeFile(fileName, [&](std::size_t capacity) {
        bytes.resize(qsizetype(capacity));
        adviseHugePages(bytes.data(), capacity);
        return bytes.data();
    });
    bytes.truncate(qsizetype(size));
    return bytes;
}

FileBuffer::~FileBuffer()
{
    std::free(m_data);
}

FileBuffer::FileBuffer(FileBuffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
{ }

FileBuffer &FileBuffer::operator=(FileBuffer &&other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    return *this;
}

void FileBuffer::reserve(std::size_t capacity)
{
    if (capacity <= m_capacity)
        return;
    constexpr std::size_t HugePage = 2 << 20;
    char *grown = nullptr;
    if (capacity >= HugePage / 2) {
        capacity = (capacity + HugePage - 1) & ~(HugePage - 1);
        grown = static_cast<char *>(std::aligned_alloc(HugePage, capacity));
        if (grown)
            ::madvise(grown, capacity, MADV_HUGEPAGE);
    } else {
        grown = static_cast<char *>(std::malloc(capacity));
    }
    if (!grown)
        throw std::bad_alloc();
    if (m_data)
        std::memcpy(grown, m_data, m_capacity); // a read in progress keeps what it has read
    std::free(m_data);
    m_data = grown;
    m_capacity = capacity;
}

void FileBuffer::read(const QString &fileName)
{
    m_size = 0;
    m_size = readWholeFile(fileName, [this](std::size_t capacity) {
        reserve(capacity);
        return m_data;
    });
    m_data[m_size] = '\0';
}

void FileBuffer::assign(const QByteArray &bytes)
{
    m_size = 0;
    reserve(std::size_t(bytes.size()) + 1);
    std::memcpy(m_data, bytes.constData(), std::size_t(bytes.size()) + 1);
    m_size = std::size_t(bytes.size());
}
