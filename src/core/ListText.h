// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <vector>

// A list file's text as lines: read with any line ends an editor writes, written with CR LF.

// The lines of one list file, as views into the bytes read from it.
class ListText final
{
public:
    ListText() = default;
    explicit ListText(QByteArray bytes);
    ListText(ListText &&) = default;
    ListText &operator=(ListText &&) = default;
    ListText(const ListText &) = delete;
    ListText &operator=(const ListText &) = delete;

    const std::vector<QByteArrayView> &lines() const { return m_lines; }
    const QByteArray &bytes() const { return m_bytes; }
    // Whether a NUL byte hid the rest of the file.
    bool cutAtNul() const { return m_cutAtNul; }

private:
    QByteArray m_bytes;
    std::vector<QByteArrayView> m_lines;
    bool m_cutAtNul = false;
};

// Every line of the file; raises the open error when it cannot be read.
ListText readListText(const QString &fileName);

// Every line followed by CR LF; an empty list gives no bytes.
QByteArray joinListLines(const std::vector<QByteArrayView> &lines);

// A guess of a list's line count from its size, for reserving room: a record is rarely shorter.
inline constexpr qsizetype TypicalLineLength = 24;
