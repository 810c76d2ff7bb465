// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <cstdlib>
#include <memory>

// Reads a list file a piece of whole lines at a time, for the queries that look at every line
// once. The buffer is small enough to stay in the processor's cache while a piece is scanned, so
// a list of any size crosses memory once, and nothing grows with the list but a single line.
// Every piece is followed by a NUL byte and then by at least Slack readable bytes, so a scanner
// may load a word from anywhere in it.
class ListReader final
{
public:
    static constexpr std::size_t Slack = 64;
    // Half of a small second-level cache: a piece is still there when the scan reaches its end.
    static constexpr std::size_t PieceSize = std::size_t{128} * 1024;

    // Raises the open error when the file cannot be opened as a list, or holds more than maxSize
    // bytes; next() raises it when the file grows past that while it is read.
    void open(const QString &fileName, std::size_t maxSize = std::size_t(-1));
    // Reads the file that other has open, from byte from on, as if a line started there: the
    // two can read at once, on two threads. Raises the open error when that fails.
    void openSame(const ListReader &other, std::size_t from);
    // The file's size when it was opened.
    std::size_t sizeWhenOpened() const { return m_sizeWhenOpened; }
    // Where the last piece starts in the file.
    std::size_t pieceOffset() const { return m_pieceOffset; }
    // The next piece: the lines read since the last one, whole, up to and including the last line
    // end read; the rest of the file at its end. False once the file is read. Raises the open
    // error, as a whole-file read does, when reading fails.
    bool next(QByteArrayView &piece);

private:
    struct FreeDeleter
    {
        void operator()(char *data) const { std::free(data); }
    };

    void grow();
    void startAt(std::size_t offset);
    std::size_t wholeLinesEnd() const;

    QString m_fileName;
    FileDescriptor m_file;
    std::size_t m_sizeWhenOpened = 0;
    std::size_t m_maxSize = 0;
    std::size_t m_read = 0; // where the next read starts in the file
    std::size_t m_pieceOffset = 0;
    std::unique_ptr<char, FreeDeleter> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_filled = 0; // bytes read and not yet handed out, from the buffer's start
    std::size_t m_handed = 0; // the last piece's size; its NUL stands in for m_cutByte
    char m_cutByte = 0;
    bool m_atEnd = false;
};
