// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListText.h"

#include "FileBuffer.h"
#include "HugePages.h"
#include "RecordScanner.h"

#include <algorithm>

// Splits a file's bytes into line views and joins such views back into text. The views point into
// m_bytes, so they hold only as long as that buffer does.
ListText::ListText(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    m_lines.reserve(std::size_t(m_bytes.size() / TypicalLineLength + 1));
    m_cutAtNul = forEachLine(m_bytes, [this](QByteArrayView line) { m_lines.push_back(line); });
}

ListText readListText(const QString &fileName)
{
    return ListText(readFileBytes(fileName));
}

QByteArray joinListLines(const std::vector<QByteArrayView> &lines)
{
    constexpr qsizetype CrLf = 2;
    qsizetype size = 0;
    for (const QByteArrayView line : lines)
        size += line.size() + CrLf;
    // The size is exact, line lengths plus two each: "ab" and "c" need 7 bytes, and the loop below
    // fills them all.
    QByteArray text(size, Qt::Uninitialized);
    adviseHugePages(text.data(), std::size_t(size));
    char *out = text.data();
    for (const QByteArrayView line : lines) {
        out = std::copy(line.begin(), line.end(), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return text;
}
