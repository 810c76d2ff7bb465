// SPDX-License-Identifier: GPL-3.0-or-later
// Adding every row of a CSV or TSV file to a list, all or nothing.
#include "ArtistLookup.h"
#include "Command.h"
#include "Console.h"
#include "DelimitedReader.h"
#include "FileBuffer.h"
#include "LineCollator.h"
#include "RecordCheck.h"
#include "RecordFormat.h"
#include "RecordOutput.h"
#include "SortedInsert.h"
#include "VelmoraConst.h"

#include <algorithm>

namespace {

// Standard input has no size to check beforehand; past this it is refused, not held in memory.
constexpr qint64 MaxStandardInput = qint64(1) << 30;
constexpr qsizetype TypicalRecordOverhead = 16; // "Name;Birth;Death;" beyond the row's own text

struct Layout
{
    qsizetype firstRow = 0;
    std::array<qsizetype, 3> columns = {0, 1, 2}; // name, birth, death
};

bool isNameTitle(const QByteArray &title)
{
    return title.contains("name") || title.contains("label") || title == "artist" || title == "person";
}

// A first row is a header only when it looks like column titles: one of them names the name column
// and none is a number. Its titles then say where the columns are, if they name all three.
Layout layoutOf(const DelimitedTable &table)
{
    if (table.rowCount() == 0)
        return {};
    std::array<qsizetype, 3> columns = {-1, -1, -1};
    for (qsizetype i = 0; i < table.fieldCount(0); ++i) {
        const QByteArray title = table.field(0, i).toByteArray().trimmed().toLower();
        if (parseYear(table.field(0, i)))
            return {};
        if (columns[1] < 0 && (title.contains("birth") || title.contains("born")))
            columns[1] = i;
        else if (columns[2] < 0 && (title.contains("death") || title.contains("died")))
            columns[2] = i;
        else if (columns[0] < 0 && isNameTitle(title))
            columns[0] = i;
    }
    if (columns[0] < 0)
        return {};
    if (columns[1] < 0 || columns[2] < 0)
        return {1, {0, 1, 2}};
    return {1, columns};
}

QByteArray readSource(const Invocation &invocation, const QString &source)
{
    const QByteArray bytes
        = source == u"-" ? invocation.console.readInput(MaxStandardInput) : readFileBytes(invocation.path(source));
    if (const char *encoding = unicodeEncodingOf(bytes))
        throw CommandFailure{VelmoraConst::message(VelmoraConst::FileNotUtf8).arg(source, QLatin1StringView(encoding))};
    return bytes;
}

// The rows as record lines, one after another in one buffer; the problems when any row is refused.
QStringList formatRows(const DelimitedTable &table, const QString &source, QByteArray &records,
                       std::vector<qsizetype> &ends)
{
    const Layout layout = layoutOf(table);
    const std::array<qsizetype, 3> &columns = layout.columns;
    const qsizetype needed = *std::max_element(columns.begin(), columns.end()) + 1;
    QStringList problems;
    // Made only for a refused row: a hundred thousand good rows need no text of their place.
    const auto where = [&](qsizetype row) { return QStringLiteral("%1:%2: ").arg(source).arg(table.line(row)); };
    for (qsizetype row = layout.firstRow; row < table.rowCount(); ++row) {
        if (table.fieldCount(row) < needed) {
            problems.append(where(row) + QStringLiteral("expected a name, a birth year and a death year"));
            continue;
        }
        const auto cell = [&](qsizetype column) { return withoutFormulaMark(table.field(row, columns[column])); };
        const RecordCheck check = checkNewRecord(cell(0), cell(1), cell(2));
        if (!check.record) {
            problems.append(where(row) + VelmoraConst::message(check.refusal));
            continue;
        }
        appendRecord(records, check.record->name, check.record->birth, check.record->death);
        ends.push_back(records.size());
    }
    return problems;
}

// The source's rows as record lines in one buffer, each line ending at its entry in ends. The
// source and its table are gone on return: a large list's insert needs the room.
QStringList readRecords(const Invocation &invocation, const QString &source, QByteArray &records,
                        std::vector<qsizetype> &ends)
{
    const QByteArray bytes = readSource(invocation, source);
    const DelimitedTable table(bytes);
    records.reserve(bytes.size() + TypicalRecordOverhead * table.rowCount());
    ends.reserve(std::size_t(table.rowCount()));
    return formatRows(table, source, records, ends);
}

int runImport(Invocation &invocation)
{
    Console &console = invocation.console;
    const ArtistCategory category = categoryArgument(invocation.arguments[0]);
    const QString source = invocation.arguments[1];
    QByteArray records;
    std::vector<qsizetype> ends;
    if (const QStringList problems = readRecords(invocation, source, records, ends); !problems.isEmpty()) {
        for (const QString &problem : problems)
            console.report(problem);
        console.report(QStringLiteral("nothing imported; rows refused: %1").arg(problems.size()));
        return Failure;
    }
    std::vector<QByteArrayView> lines;
    lines.reserve(ends.size());
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        lines.emplace_back(records.constData() + start, end - start);
        start = end;
    }
    std::vector<qsizetype>().swap(ends);
    const InsertCount count = insertLines(listFileName(category), lines, LineCollator(), ListTexts::Drop);
    console.print(QStringLiteral("Records added to %2: %1; already there: %3.\n")
                      .arg(count.added)
                      .arg(listFileName(category))
                      .arg(count.alreadyThere));
    return Success;
}

} // namespace

extern const Command ImportCommand{
    "import",
    "CATEGORY FILE",
    "Adds every row of a CSV or TSV file (name, birth, death; - reads standard input, up to 1 GiB), all or "
    "nothing. A first row of column titles (such as name, born, died) is passed over. The ' that export "
    "puts before a formula (a cell beginning with =, +, -, @, tab or CR) is taken off again.",
    {},
    true,
    runImport};
