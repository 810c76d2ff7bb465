// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <cstdlib>
#include <memory>

// A whole file's bytes in memory that the kernel may back with huge pages, always followed by a
// NUL byte for the scanners. A buffer kept from one read to the next saves faulting in fresh
// memory for every query.
class FileBuffer final
{
public:
    // Replaces the content with the file's; raises the open error when it cannot be read, or
    // before reading anything when the file is larger than maxSize.
    void read(const QString &fileName, std::size_t maxSize = std::size_t(-1));
    void assign(QByteArrayView bytes);
    QByteArrayView text() const
    {
        return m_data ? QByteArrayView(m_data.get(), qsizetype(m_size)) : QByteArrayView("");
    }

private:
    struct FreeDeleter
    {
        void operator()(char *data) const { std::free(data); }
    };

    void reserve(std::size_t capacity);

    std::unique_ptr<char, FreeDeleter> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// The whole file as bytes; raises the open error when it cannot be read.
QByteArray readFileBytes(const QString &fileName);
