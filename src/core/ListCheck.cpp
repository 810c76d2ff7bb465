// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListCheck.h"

#include "CheckedLine.h"
#include "CleanRecord.h"
#include "LineCollator.h"
#include "ListReader.h"
#include "ListStream.h"
#include "PieceBytes.h"
#include "RecordProblems.h"
#include "RepeatedNames.h"

#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <cstring>

namespace {

// One pass over a list's lines, in order, after RepeatedNames has read it.
class ListChecker final
{
public:
    ListChecker(const QString &fileName, const LineCollator &collator, RepeatedNames repeated)
        : m_fileName(fileName)
        , m_collator(collator)
        , m_repeated(std::move(repeated))
    { }

    // The line with its fields, where it starts in its piece, and what is known of the piece.
    void checkLine(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, qsizetype start,
                   const PieceBytes &piece);
    void endOfPiece(QByteArrayView piece);
    QStringList finish(bool cutAtNul);

private:
    void report(qint64 index, const QString &problem)
    {
        m_problems.append(QStringLiteral("%1:%2: %3").arg(m_fileName).arg(index + 1).arg(problem));
    }
    void checkRepeated(qint64 index, QByteArrayView name);
    void checkOrder(qint64 index, QByteArrayView line, bool utf8);

    const QString &m_fileName;
    const LineCollator &m_collator;
    RepeatedNames m_repeated;
    QHash<QByteArray, qint64> m_firstLineOfName; // of the lines that may repeat
    QStringList m_problems;
    qint64 m_lines = 0;
    QByteArrayView m_previous;
    bool m_previousUtf8 = false;
    QByteArray m_previousBytes; // the last line of a piece, kept for the next piece's first
    qint64 m_firstOut = -1;
    qint64 m_outOfOrder = 0;
    bool m_nulStartsLine = false;
};

void ListChecker::checkLine(QByteArrayView line, const RecordFields &fields, qsizetype semicolons, qsizetype start,
                            const PieceBytes &piece)
{
    const qint64 index = m_lines++;
    const bool utf8 = piece.utf8() || CheckedLine::of(line).utf8;
    const bool nameHoldsControl = piece.anyControl(start, start + fields.name.size());
    if (!isCleanRecord(line, fields, semicolons, utf8, nameHoldsControl)) {
        for (const QString &problem : recordProblems(line, fields, semicolons, index == 0))
            report(index, problem);
    }
    if (m_repeated.mayRepeat(index) && !fields.name.isEmpty())
        checkRepeated(index, fields.name);
    checkOrder(index, line, utf8);
}

void ListChecker::checkRepeated(qint64 index, QByteArrayView name)
{
    const QByteArray key = name.toByteArray();
    const auto first = m_firstLineOfName.constFind(key);
    if (first == m_firstLineOfName.constEnd())
        m_firstLineOfName.insert(key, index);
    else
        report(index,
               QStringLiteral("%1 is also on line %2; choosing it takes the years of its last line")
                   .arg(quotedListText(name))
                   .arg(*first + 1));
}

// The order an insert would give, line by line; one report for the whole file, at its end.
void ListChecker::checkOrder(qint64 index, QByteArrayView line, bool utf8)
{
    if (index > 0 && m_collator.compareLines(CheckedLine{m_previous, m_previousUtf8}, CheckedLine{line, utf8}) > 0) {
        if (m_firstOut < 0)
            m_firstOut = index;
        ++m_outOfOrder;
    }
    m_previous = line;
    m_previousUtf8 = utf8;
}

void ListChecker::endOfPiece(QByteArrayView piece)
{
    if (const void *nul = std::memchr(piece.data(), '\0', std::size_t(piece.size()))) {
        // The NUL is on the last line read, or starts the line after it.
        const qsizetype at = static_cast<const char *>(nul) - piece.data();
        m_nulStartsLine = at == 0 || piece[at - 1] == '\r' || piece[at - 1] == '\n';
    }
    m_previousBytes = m_previous.toByteArray();
    m_previous = m_previousBytes;
}

QStringList ListChecker::finish(bool cutAtNul)
{
    if (cutAtNul)
        report(m_nulStartsLine ? m_lines : m_lines - 1,
               QStringLiteral("a NUL byte ends the readable text here; everything after it is ignored"));
    if (m_firstOut >= 0)
        report(m_firstOut,
               QStringLiteral("out of the sorted order, the first of %1 such lines; the next insert sorts the file")
                   .arg(m_outOfOrder));
    return std::move(m_problems);
}

} // namespace

QStringList CheckListFile(const QString &fileName, const LineCollator &collator)
{
    return CheckListFile(fileName, collator, RepeatedNames::PassBytes);
}

QStringList CheckListFile(const QString &fileName, const LineCollator &collator, std::size_t passBytes)
{
    if (!QFileInfo::exists(fileName))
        return {};
    ListReader reader;
    reader.open(fileName);
    ListChecker checker(fileName, collator, RepeatedNames(reader, passBytes));
    PieceBytes bytes;
    for (QByteArrayView piece; reader.next(piece);) {
        // Nearly every piece is UTF-8 all through, and then so is each line.
        bytes.fill(piece);
        const auto check = [&](QByteArrayView line, const RecordFields &fields, qsizetype semicolons) {
            checker.checkLine(line, fields, semicolons, line.data() - piece.data(), bytes);
        };
        const bool cut = forEachLineAndFields(piece, check);
        checker.endOfPiece(piece);
        if (cut)
            return checker.finish(true);
    }
    return checker.finish(false);
}
