// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>

#include <memory>

// A new text handed to the file in pieces as they come, so that no whole copy of a list need be
// made to write it: small pieces are gathered, large ones go straight to the file.
class ListTextSink final
{
public:
    void append(QByteArrayView bytes);

private:
    friend class ListFileWriter;
    explicit ListTextSink(int fd);
    bool flush();
    bool writeOut(QByteArrayView bytes);
    bool finish(); // everything on the disk; false with errno set otherwise

    int m_fd;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_used = 0;
    bool m_failed = false;
    int m_error = 0;
};
