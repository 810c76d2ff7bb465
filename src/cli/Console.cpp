// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

#include "ListFileError.h"

#include <cerrno>

namespace {

// Moves bytes between the commands and the standard streams or memory buffers, and bounds the
// input accepted. A failed write to standard output is not told to the writer: m_outError keeps
// the first error, and finishOutput, called after the last write, turns it into text.
constexpr qint64 ReadChunk = qint64(1) << 20;

} // namespace

void Console::report(const QString &text)
{
    err(QStringLiteral("velmora-cli: %1\n").arg(text).toUtf8());
}

QByteArray readBounded(std::FILE *stream, qint64 maxBytes)
{
    QByteArray bytes;
    for (;;) {
        const qint64 size = bytes.size();
        // Checked before each chunk, so an endless stream is refused after at most about one chunk
        // past the limit.
        if (size > maxBytes)
            throw InputTooLarge{maxBytes};
        bytes.resize(size + ReadChunk);
        const std::size_t got = std::fread(bytes.data() + size, 1, std::size_t(ReadChunk), stream);
        bytes.resize(size + qint64(got));
        // A short count means the end or an error; only ferror tells them apart.
        if (got < std::size_t(ReadChunk)) {
            if (std::ferror(stream))
                throw ListFileError::cannotOpen(QStringLiteral("-"), errno);
            if (bytes.size() > maxBytes)
                throw InputTooLarge{maxBytes};
            return bytes;
        }
    }
}

void StdConsole::out(QByteArrayView bytes)
{
    if (std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size()) && m_outError == 0)
        m_outError = errno != 0 ? errno : EIO;
}

void StdConsole::err(QByteArrayView bytes)
{
    std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stderr);
}

QString StdConsole::finishOutput()
{
    // Cleared so that a flush failing without setting errno gives EIO, not an older call's error.
    errno = 0;
    if (std::fflush(stdout) != 0 && m_outError == 0)
        m_outError = errno != 0 ? errno : EIO;
    if (m_outError == 0 && std::ferror(stdout))
        m_outError = EIO;
    return m_outError == 0 ? QString() : systemErrorText(m_outError);
}

QByteArray BufferConsole::readInput(qint64 maxBytes)
{
    if (m_input.size() > maxBytes)
        throw InputTooLarge{maxBytes};
    return m_input;
}
