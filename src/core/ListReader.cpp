// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListReader.h"

#include "ListFileError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>

void ListReader::open(const QString &fileName, std::size_t maxSize)
{
    m_file = openListFileWithin(fileName, maxSize, m_sizeWhenOpened);
    m_fileName = fileName;
    m_maxSize = maxSize;
    startAt(0);
}

void ListReader::openSame(const ListReader &other, std::size_t from)
{
    // Reads go by position, so the two descriptors' shared offset does not matter.
    m_file = FileDescriptor(::fcntl(other.m_file.get(), F_DUPFD_CLOEXEC, 0));
    if (!m_file.isOpen())
        throw ListFileError::cannotOpen(other.m_fileName, errno);
    m_fileName = other.m_fileName;
    m_maxSize = other.m_maxSize;
    m_sizeWhenOpened = other.m_sizeWhenOpened;
    startAt(from);
}

void ListReader::startAt(std::size_t offset)
{
    m_read = offset;
    m_pieceOffset = offset;
    m_filled = 0;
    m_handed = 0;
    m_atEnd = false;
    if (!m_data) {
        m_capacity = PieceSize;
        grow();
    }
}

void ListReader::grow()
{
    // Only a line longer than a piece gets here after the first time.
    const std::size_t capacity = m_data ? 2 * m_capacity : m_capacity;
    char *const grown = static_cast<char *>(std::realloc(m_data.get(), capacity + 1 + Slack));
    if (!grown)
        throw std::bad_alloc();
    (void)m_data.release(); // realloc has freed or moved the old block
    m_data.reset(grown);
    std::memset(grown + capacity + 1, 0, Slack);
    m_capacity = capacity;
}

// Where the last whole line read so far ends: after the last LF, or else after a CR whose next
// byte is read and is not an LF. Zero when no line is whole yet.
std::size_t ListReader::wholeLinesEnd() const
{
    const char *const data = m_data.get();
    if (const void *lf = ::memrchr(data, '\n', m_filled))
        return std::size_t(static_cast<const char *>(lf) - data) + 1;
    if (m_filled < 2)
        return 0;
    if (const void *cr = ::memrchr(data, '\r', m_filled - 1))
        return std::size_t(static_cast<const char *>(cr) - data) + 1;
    return 0;
}

bool ListReader::next(QByteArrayView &piece)
{
    char *data = m_data.get();
    if (m_handed != 0) {
        m_pieceOffset += m_handed;
        data[m_handed] = m_cutByte;
        m_filled -= m_handed;
        std::memmove(data, data + m_handed, m_filled);
        m_handed = 0;
    }
    std::size_t end = 0;
    while (!m_atEnd) {
        if (m_filled == m_capacity) {
            grow();
            data = m_data.get();
        }
        const std::size_t n = readSome(m_file.get(), m_fileName, data + m_filled, m_capacity - m_filled, m_read);
        if (n == 0) {
            m_atEnd = true;
            m_file.reset();
            break;
        }
        m_filled += n;
        m_read += n;
        if (m_read > m_maxSize)
            throw ListFileError::cannotOpen(m_fileName, EFBIG); // grew while it was read
        if (m_filled == m_capacity && (end = wholeLinesEnd()) != 0)
            break;
    }
    if (m_atEnd)
        end = m_filled;
    if (end == 0)
        return false;
    m_handed = end;
    m_cutByte = data[end];
    data[end] = '\0';
    piece = QByteArrayView(data, qsizetype(end));
    return true;
}
