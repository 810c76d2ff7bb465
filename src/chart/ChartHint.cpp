// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartHint.h"

#include "ArtistCategory.h"
#include "DetailsWords.h"
#include "ListEncoding.h"
#include "RecordFormat.h"

#include <QtCore/QCoreApplication>

namespace {

// The hints' translation context, where lupdate finds it.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChartHint)
};

// Years from one to another as the lists count them: no year 0 between 1 BC and AD 1.
qint64 yearsBetween(qint64 from, qint64 to)
{
    return to - from - (from < 0 && to > 0 ? 1 : 0);
}

QString storedYear(QByteArrayView text, bool yearsBC)
{
    if (text.isEmpty())
        return QStringLiteral("?");
    if (yearsBC) {
        if (const std::optional<qint32> year = parseYear(text); year && *year < 0)
            return ChartHint::yearBCText(*year);
    }
    return decodeListText(text);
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
    const qint64 years = yearsBetween(first, last) + 1;
    // One arg() call: a second one would fill a "%1" in the name.
    return Text::tr("Years shared with %1: %2 \u2013 %3 (%4)")
        .arg(artistName, ChartHint::yearText(model, first), ChartHint::yearText(model, last), QString::number(years));
}

QString ageText(const ChartModel &model, const ChartRow &row, qint64 year)
{
    const QString shown = ChartHint::yearText(model, year);
    if (!row.birth)
        return Text::tr("Age in %1: not known").arg(shown);
    if (year < *row.birth)
        return Text::tr("Not yet born in %1").arg(shown);
    if (row.death && year > *row.death)
        return Text::tr("Not alive in %1").arg(shown);
    const qint64 age = yearsBetween(*row.birth, year);
    if (!row.death)
        return Text::tr("Age in %1: %2, if alive").arg(shown, QString::number(age));
    return Text::tr("Age in %1: %2").arg(shown, QString::number(age));
}

} // namespace

namespace ChartHint {

QString yearBCText(qint64 year)
{
    return DetailsWords::year(year);
}

QString axisYearText(qint64 year)
{
    return year == 0 ? QString() : yearBCText(year);
}

QString yearText(const ChartModel &model, qint64 year)
{
    return model.yearsBC() ? yearBCText(year) : QString::number(year);
}

QString detailsText(const ChartModel &model, const ChartRow &row)
{
    const Annotation *details = model.details(row);
    if (!details)
        return {};
    return DetailsWords::lifeAndTags(*details, model.yearsBC() ? DetailsWords::Years::BC : DetailsWords::Years::AsStored);
}

QString filterNote(const ChartModel &model)
{
    //: After the timeline's legend: how many rows the filter box hides
    return Text::tr("%n hidden by the filter \u201c%1\u201d", nullptr, model.hiddenByFilter())
        .arg(model.filter().text().simplified());
}

QString yearsText(const ResultLine &line, bool yearsBC)
{
    const bool birthGiven = parseYear(line.birth()).has_value();
    const bool deathGiven = parseYear(line.death()).has_value();
    QString text = storedYear(line.birth(), yearsBC) + QStringLiteral(" \u2013 ") + storedYear(line.death(), yearsBC);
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
    QStringList lines{model.name(row), categoryTypeWord(row.category) + QStringLiteral(", ")
                                    + yearsText(model.line(row), model.yearsBC())};
    if (const QString details = detailsText(model, row); !details.isEmpty())
        lines.append(details);
    if (row.birth && row.death && *row.birth > *row.death)
        lines.append(Text::tr("The birth year is after the death year"));
    if (model.answer().kind == QueryKind::Artist)
        lines.append(sharedYearsText(model, row, rowIndex));
    if (cursorYear)
        lines.append(ageText(model, row, *cursorYear));
    return lines.join(u'\n');
}

QString title(const ChartModel &model)
{
    const QueryAnswer &answer = model.answer();
    switch (answer.kind) {
    case QueryKind::Artist:
        return Text::tr("Contemporaries of %1 (%2), %3")
            .arg(decodeListTextPrefix(answer.artist.name(), MaxNameBytes), yearsText(answer.artist, model.yearsBC()),
                 categoryTypeWord(answer.artistCategory));
    case QueryKind::Year:
        return Text::tr("Artists alive in %1").arg(yearText(model, answer.span.toYear));
    case QueryKind::None:
        break;
    }
    return noQueryText();
}

QString legendText(const ChartModel &model, ArtistCategory category)
{
    return categoryHeading(category) + QStringLiteral(" (") + QString::number(model.count(category)) + u')';
}

QString cursorText(qint64 year, int alive, bool yearsBC)
{
    return Text::tr("%1: %2 alive").arg(yearsBC ? yearBCText(year) : QString::number(year), QString::number(alive));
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
