// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartHint.h"

#include "ArtistCategory.h"
#include "ListEncoding.h"
#include "RecordFormat.h"

#include <QtCore/QCoreApplication>

namespace {

// The hints' translation context, where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChartHint)
};

QString storedYear(QByteArrayView text)
{
    return text.isEmpty() ? QStringLiteral("?") : decodeListText(text);
}

QString sharedYearsText(const ChartModel &model, const ChartRow &row, int rowIndex)
{
    if (rowIndex == model.artistRow())
        return Text::tr("The chosen artist");
    const ResultLine &artist = model.answer().artist;
    const std::optional<qint32> from = parseYear(artist.birth());
    const std::optional<qint32> to = parseYear(artist.death());
    const QString artistName = decodeListTextPrefix(artist.name(), MaxNameBytes);
    if (!row.birth || !row.death || !from || !to)
        return Text::tr("Years shared with %1: not known").arg(artistName);
    const qint64 first = qMax(*row.birth, *from);
    const qint64 last = qMin(*row.death, *to);
    if (first > last)
        return Text::tr("No years shared with %1").arg(artistName);
    return Text::tr("Years shared with %1: %2 \u2013 %3 (%4)")
        .arg(artistName)
        .arg(first)
        .arg(last)
        .arg(last - first + 1);
}

QString ageText(const ChartRow &row, qint64 year)
{
    if (!row.birth)
        return Text::tr("Age in %1: not known").arg(year);
    if (year < *row.birth)
        return Text::tr("Not yet born in %1").arg(year);
    if (row.death && year > *row.death)
        return Text::tr("Not alive in %1").arg(year);
    if (!row.death)
        return Text::tr("Age in %1: %2, if alive").arg(year).arg(year - *row.birth);
    return Text::tr("Age in %1: %2").arg(year).arg(year - *row.birth);
}

} // namespace

namespace ChartHint {

QString yearsText(const ResultLine &line)
{
    const bool birthGiven = parseYear(line.birth()).has_value();
    const bool deathGiven = parseYear(line.death()).has_value();
    QString text = storedYear(line.birth()) + QStringLiteral(" \u2013 ") + storedYear(line.death());
    if (!birthGiven && !deathGiven)
        text += u' ' + Text::tr("(years not given)");
    else if (!birthGiven)
        text += u' ' + Text::tr("(birth year not given)");
    else if (!deathGiven)
        text += u' ' + Text::tr("(death year not given)");
    return text;
}

QString hint(const ChartModel &model, const ChartRow &row, std::optional<qint64> cursorYear)
{
    const int rowIndex = int(&row - model.rows().data());
    QStringList lines{row.name, categoryTypeWord(row.category) + QStringLiteral(", ") + yearsText(model.line(row))};
    if (row.birth && row.death && *row.birth > *row.death)
        lines.append(Text::tr("The birth year is after the death year"));
    if (model.answer().kind == QueryKind::Artist)
        lines.append(sharedYearsText(model, row, rowIndex));
    if (cursorYear)
        lines.append(ageText(row, *cursorYear));
    return lines.join(u'\n');
}

QString title(const ChartModel &model)
{
    const QueryAnswer &answer = model.answer();
    switch (answer.kind) {
    case QueryKind::Artist:
        return Text::tr("Contemporaries of %1 (%2), %3")
            .arg(decodeListTextPrefix(answer.artist.name(), MaxNameBytes), yearsText(answer.artist),
                 categoryTypeWord(answer.artistCategory));
    case QueryKind::Year:
        return Text::tr("Artists alive in %1").arg(answer.span.toYear);
    case QueryKind::None:
        break;
    }
    return noQueryText();
}

QString legendText(const ChartModel &model, ArtistCategory category)
{
    return categoryHeading(category) + QStringLiteral(" (") + QString::number(model.count(category)) + u')';
}

QString cursorText(qint64 year, int alive)
{
    return Text::tr("%1: %2 alive").arg(year).arg(alive);
}

QString noQueryText()
{
    return Text::tr("No query yet: choose an artist or show a year in the main window.");
}

QString shownText(QString text)
{
    const auto allowed = [](char16_t c) {
        return c == u'\t' || c == u'\n' || c == u'\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE);
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < size && text.at(i + 1).isLowSurrogate())
            ++i; // a pair: a character beyond the first plane
        else if (!allowed(c))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace ChartHint
