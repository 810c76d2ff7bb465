// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListTextSink.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

// Pieces up to half this size are gathered before they are written; larger ones go as they are.
constexpr qsizetype SinkBufferSize = qsizetype{256} * 1024;

} // namespace

ListTextSink::ListTextSink(int fd)
    : m_fd(fd)
{ }

void ListTextSink::append(QByteArrayView bytes)
{
    if (m_failed)
        return;
    if (bytes.size() > SinkBufferSize / 2) {
        // What was gathered goes first, so the pieces reach the file in order.
        if (m_used > 0 && !flush())
            return;
        writeOut(bytes);
        return;
    }
    if (m_used + bytes.size() > SinkBufferSize && !flush())
        return;
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(std::size_t(SinkBufferSize));
    std::memcpy(m_buffer.get() + m_used, bytes.data(), std::size_t(bytes.size()));
    m_used += bytes.size();
}

bool ListTextSink::flush()
{
    const qsizetype used = std::exchange(m_used, 0);
    return writeOut(QByteArrayView(m_buffer.get(), used));
}

bool ListTextSink::writeOut(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = true;
            m_error = n == 0 ? 0 : errno; // a short write without an error: the caller counts it as a full disk
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

bool ListTextSink::finish()
{
    if (!m_failed && flush() && ::fdatasync(m_fd) != 0) {
        m_failed = true;
        m_error = errno;
    }
    errno = m_error;
    return !m_failed;
}
