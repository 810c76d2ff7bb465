// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListEdit.h"

#include "FileBuffer.h"
#include "LineCollator.h"
#include "ListFileError.h"
#include "ListFileWriter.h"
#include "RecordScanner.h"
#include "SortedInsert.h"

#include <QtCore/QCoreApplication>

namespace {

// Where a line and its line end sit in the file's bytes.
struct LineSpan
{
    qsizetype start = -1;
    qsizetype size = 0;
    qsizetype end = 0; // after the line end
};

LineSpan findLine(const QByteArray &bytes, QByteArrayView line)
{
    LineSpan found;
    forEachLine(bytes, [&](QByteArrayView candidate) {
        if (found.start >= 0 || candidate != line)
            return;
        found.start = candidate.data() - bytes.constData();
        found.size = candidate.size();
    });
    if (found.start < 0)
        return found;
    // The same line end the reader passes over: one CR, then one LF.
    found.end = found.start + found.size;
    if (found.end < bytes.size() && bytes[found.end] == '\r')
        ++found.end;
    if (found.end < bytes.size() && bytes[found.end] == '\n')
        ++found.end;
    return found;
}

// The bytes with [start, end) replaced by middle, in one allocation.
QByteArray spliced(const QByteArray &bytes, qsizetype start, qsizetype end, QByteArrayView middle)
{
    QByteArray text;
    text.reserve(bytes.size() - (end - start) + middle.size());
    text.append(QByteArrayView(bytes).first(start)).append(middle).append(QByteArrayView(bytes).sliced(end));
    return text;
}

ListFileError lineGone(const QString &fileName, QByteArrayView line)
{
    return ListFileError(QCoreApplication::translate("ListEdit", "The record \"%1\" is no longer in \"%2\"")
                             .arg(QString::fromUtf8(line), fullPath(fileName)));
}

// Finds the line under the list's lock and writes the file with splice(bytes, span) in its place.
template <typename Splice>
ListChange editLine(const QString &fileName, QByteArrayView line, Splice &&splice)
{
    const ListFileWriter writer(fileName);
    QByteArray before = readFileBytes(fileName);
    const LineSpan span = findLine(before, line);
    if (span.start < 0)
        throw lineGone(fileName, line);
    QByteArray after = splice(before, span);
    writer.replace(after);
    return {fileName, std::move(before), std::move(after)};
}

} // namespace

ListChange removeRecordLine(ArtistCategory category, QByteArrayView line)
{
    return editLine(listFileName(category), line, [](const QByteArray &bytes, const LineSpan &span) {
        return spliced(bytes, span.start, span.end, {});
    });
}

ListChange replaceRecordLine(ArtistCategory category, QByteArrayView line, QByteArrayView replacement)
{
    return editLine(listFileName(category), line, [&](const QByteArray &bytes, const LineSpan &span) {
        return spliced(bytes, span.start, span.start + span.size, replacement);
    });
}

std::vector<ListChange> moveRecordLine(ArtistCategory from, QByteArrayView line, ArtistCategory to,
                                       QByteArrayView replacement)
{
    // The line must be there before anything is written anywhere.
    const QString source = listFileName(from);
    if (findLine(readFileBytes(source), line).start < 0)
        throw lineGone(source, line);
    InsertCount inserted = insertLines(listFileName(to), {replacement}, LineCollator());
    std::vector<ListChange> changes;
    changes.push_back(std::move(inserted.change));
    changes.push_back(removeRecordLine(from, line));
    return changes;
}

void restoreListText(const QString &fileName, const QByteArray &expected, const QByteArray &text)
{
    const ListFileWriter writer(fileName);
    if (readFileBytes(fileName) != expected)
        throw ListFileError(QCoreApplication::translate("ListEdit",
                                                        "\"%1\" was changed by another program since Velmora wrote it; "
                                                        "nothing was changed")
                                .arg(fullPath(fileName)));
    writer.replace(text);
}
