// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileBuffer.h"

#include "FileDescriptor.h"
#include "HugePages.h"
#include "ListFileError.h"

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room to read past a file that grows while it is read.
constexpr std::size_t GrowthStep = 64 * 1024;

// Reads a whole file into memory that grow(n) provides: at least n bytes, keeping the first ones.
// Returns the file's size.
template <typename Grow>
std::size_t readWholeFile(const QString &fileName, Grow &&grow, std::size_t maxSize = std::size_t(-1))
{
    std::size_t size = 0;
    const FileDescriptor file = openListFileWithin(fileName, maxSize, size);

    std::size_t capacity = size + 1; // room to see the end without growing
    char *data = grow(capacity);
    std::size_t filled = 0;
    for (;;) {
        if (filled == capacity) {
            capacity += GrowthStep;
            data = grow(capacity);
        }
        const std::size_t n = readSome(file.get(), fileName, data + filled, capacity - filled);
        if (n == 0)
            return filled;
        filled += n;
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

void FileBuffer::reserve(std::size_t capacity)
{
    if (capacity <= m_capacity)
        return;
    std::unique_ptr<char, FreeDeleter> grown;
    if (capacity >= HugePageSize / 2) {
        capacity = (capacity + HugePageSize - 1) & ~(HugePageSize - 1);
        grown.reset(static_cast<char *>(std::aligned_alloc(HugePageSize, capacity)));
        if (grown)
            ::madvise(grown.get(), capacity, MADV_HUGEPAGE);
    } else {
        grown.reset(static_cast<char *>(std::malloc(capacity)));
    }
    if (!grown)
        throw std::bad_alloc();
    if (m_data)
        std::memcpy(grown.get(), m_data.get(), m_capacity); // a read in progress keeps what it has read
    m_data = std::move(grown);
    m_capacity = capacity;
}

void FileBuffer::read(const QString &fileName, std::size_t maxSize)
{
    m_size = 0;
    m_size = readWholeFile(
        fileName,
        [this](std::size_t capacity) {
            reserve(capacity);
            return m_data.get();
        },
        maxSize);
    m_data.get()[m_size] = '\0';
}

void FileBuffer::assign(QByteArrayView bytes)
{
    m_size = 0;
    reserve(std::size_t(bytes.size()) + 1);
    if (!bytes.isEmpty())
        std::memcpy(m_data.get(), bytes.data(), std::size_t(bytes.size()));
    m_data.get()[bytes.size()] = '\0';
    m_size = std::size_t(bytes.size());
}
