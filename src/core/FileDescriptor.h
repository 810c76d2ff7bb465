// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <sys/types.h>

// An open file that closes itself on every path out of the code that opened it.
class FileDescriptor final
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    { }
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor &&other) noexcept
        : m_fd(other.release())
    { }
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    void reset(int fd = -1);

private:
    int m_fd = -1;
};

// A list file opened for reading. Only a regular file is a list: a directory, FIFO, socket or
// device in a list's place raises the open error with the reason, and a FIFO never blocks the
// program while it waits for a writer. A file of more than maxSize bytes is refused the same way,
// before anything is read. Sets size to its size.
FileDescriptor openListFileWithin(const QString &fileName, std::size_t maxSize, std::size_t &size);

// A read of up to size bytes of a list file from byte offset on, whatever the descriptor's own
// offset, that goes on after a signal; 0 at the end. Raises the open error on failure.
std::size_t readSome(int file, const QString &fileName, char *data, std::size_t size, std::size_t offset);

// Why a file of this type cannot be a list; empty for a regular file.
QString notRegularFileReason(mode_t mode);
