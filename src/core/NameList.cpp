// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameList.h"

#include "ListFileError.h"
#include "ListText.h"
#include "RecordScanner.h"

#include <cerrno>
#include <limits>

NameList::NameList(const QString &fileName)
{
    // The line starts are 32-bit offsets: a larger list is refused before it is read.
    constexpr std::size_t MaxSize = std::numeric_limits<quint32>::max() - 1;
    m_bytes.read(fileName, MaxSize);
    if (quint64(m_bytes.text().size()) > MaxSize)
        throw ListFileError::cannotOpen(fileName, EFBIG); // grew while it was read
    indexLines();
}

NameList NameList::fromNames(const QByteArrayList &names)
{
    QByteArray text;
    for (const QByteArray &name : names)
        text += name + ";\n";
    NameList list;
    list.m_bytes.assign(text);
    list.indexLines();
    return list;
}

void NameList::indexLines()
{
    const QByteArrayView text = m_bytes.text();
    m_lineStarts.reserve(std::size_t(text.size() / TypicalLineLength + 1));
    forEachLine(text, [&](QByteArrayView line) { m_lineStarts.push_back(quint32(line.data() - text.data())); });
}

QByteArrayView NameList::operator[](qsizetype i) const
{
    const QByteArrayView text = m_bytes.text();
    const auto *const begin = reinterpret_cast<const unsigned char *>(text.data());
    const auto *const start = begin + m_lineStarts[std::size_t(i)];
    const auto *const stop = RecordScannerDetail::findStop(start, begin + text.size());
    if (*stop != ';')
        return {};
    return {reinterpret_cast<const char *>(start), qsizetype(stop - start)};
}

QByteArrayList NameList::toList() const
{
    QByteArrayList list;
    list.reserve(size());
    for (const QByteArrayView name : *this)
        list.append(name.toByteArray());
    return list;
}
