// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportColumns.h"

#include "Annotation.h"
#include "FormulaMark.h"
#include "RecordCheck.h"
#include "RecordFormat.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Tags and links taken from several cells, each once.
void appendNew(QStringList &into, const QStringList &pieces)
{
    for (const QString &piece : pieces) {
        if (!into.contains(piece))
            into.append(piece);
    }
}

// Why a cell of an imported table is refused, in the user's language.
struct ImportRefusals
{
    Q_DECLARE_TR_FUNCTIONS(ImportRefusals)
};

struct TitleRole
{
    QStringView title;
    DetailColumn role;
};

// Titles as spreadsheets, genealogy programs and knowledge-base queries name these columns.
constexpr TitleRole DetailTitles[] = {
    {u"born_date", DetailColumn::BornDate},
    {u"birth_date", DetailColumn::BornDate},
    {u"birthdate", DetailColumn::BornDate},
    {u"date_of_birth", DetailColumn::BornDate},
    {u"dob", DetailColumn::BornDate},
    {u"born_place", DetailColumn::BornPlace},
    {u"birth_place", DetailColumn::BornPlace},
    {u"birthplace", DetailColumn::BornPlace},
    {u"place_of_birth", DetailColumn::BornPlace},
    {u"born_in", DetailColumn::BornPlace},
    {u"died_date", DetailColumn::DiedDate},
    {u"death_date", DetailColumn::DiedDate},
    {u"deathdate", DetailColumn::DiedDate},
    {u"date_of_death", DetailColumn::DiedDate},
    {u"dod", DetailColumn::DiedDate},
    {u"died_place", DetailColumn::DiedPlace},
    {u"death_place", DetailColumn::DiedPlace},
    {u"deathplace", DetailColumn::DiedPlace},
    {u"place_of_death", DetailColumn::DiedPlace},
    {u"died_in", DetailColumn::DiedPlace},
    {u"flourished", DetailColumn::Flourished},
    {u"floruit", DetailColumn::Flourished},
    {u"fl", DetailColumn::Flourished},
    {u"active", DetailColumn::Flourished},
    {u"years_active", DetailColumn::Flourished},
    {u"tags", DetailColumn::Tags},
    {u"tag", DetailColumn::Tags},
    {u"keywords", DetailColumn::Tags},
    {u"movement", DetailColumn::Tags},
    {u"movements", DetailColumn::Tags},
    {u"genre", DetailColumn::Tags},
    {u"genres", DetailColumn::Tags},
    {u"country", DetailColumn::Tags},
    {u"country_of_citizenship", DetailColumn::Tags},
    {u"nationality", DetailColumn::Tags},
    {u"link", DetailColumn::Links},
    {u"links", DetailColumn::Links},
    {u"url", DetailColumn::Links},
    {u"urls", DetailColumn::Links},
    {u"website", DetailColumn::Links},
    {u"article", DetailColumn::Links},
    {u"wikipedia", DetailColumn::Links},
    {u"described_at_url", DetailColumn::Links},
    {u"note", DetailColumn::Note},
    {u"notes", DetailColumn::Note},
    {u"comment", DetailColumn::Note},
    {u"comments", DetailColumn::Note},
    {u"remarks", DetailColumn::Note},
    {u"description", DetailColumn::Note},
    {u"details", DetailColumn::Details},
    {u"annotation", DetailColumn::Details},
};

// "Place of birth", "place-of-birth" and "placeOfBirthLabel" all become "place_of_birth".
QString normalisedTitle(QByteArrayView title)
{
    const QString text = QString::fromUtf8(title);
    QString words;
    bool gap = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isLetterOrNumber()) {
            gap = true;
            continue;
        }
        if (c.isUpper() && i > 0 && text[i - 1].isLower())
            gap = true;
        if (gap && !words.isEmpty())
            words += u'_';
        gap = false;
        words += c.toLower();
    }
    if (words.endsWith(u"_label"))
        words.chop(6);
    return words;
}

std::optional<DetailColumn> detailRole(QByteArrayView title)
{
    const QString normalised = normalisedTitle(title);
    for (const TitleRole &known : DetailTitles) {
        if (known.title == normalised)
            return known.role;
    }
    return std::nullopt;
}

bool isNameTitle(const QByteArray &title)
{
    return title.contains("name") || title.contains("label") || title == "artist" || title == "person";
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What an ISO 8601 reading made of a cell: no such date at all, a date, or one it cannot be.
enum class IsoReading { None, Date, Refused };

class IsoDateParser final
{
public:
    explicit IsoDateParser(QStringView text)
        : m_text(text)
    { }

    IsoReading read(DatePoint &point, QString &reason);

private:
    qsizetype digits() const
    {
        qsizetype end = m_at;
        while (end < m_text.size() && isDigit(m_text[end]))
            ++end;
        return end - m_at;
    }
    bool take(QChar c)
    {
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }
    // Exactly two digits at most `max`.
    bool twoDigits(int max, int &value)
    {
        if (digits() < 2)
            return false;
        value = (m_text[m_at].unicode() - u'0') * 10 + (m_text[m_at + 1].unicode() - u'0');
        m_at += 2;
        return value <= max;
    }
    bool timeOfDay();
    bool zone();

    QStringView m_text;
    qsizetype m_at = 0;
};

// hh:mm[:ss[.fraction]], as a knowledge base writes a day's time; the day is all that is kept.
bool IsoDateParser::timeOfDay()
{
    int value = 0;
    if (!twoDigits(24, value) || !take(u':') || !twoDigits(59, value))
        return false;
    if (take(u':')) {
        if (!twoDigits(60, value))
            return false;
        if (take(u'.') || take(u',')) {
            if (digits() == 0)
                return false;
            m_at += digits();
        }
    }
    return true;
}

bool IsoDateParser::zone()
{
    if (take(u'Z'))
        return true;
    if (!take(u'+') && !take(u'-'))
        return true;
    int value = 0;
    if (!twoDigits(14, value))
        return false;
    take(u':');
    return digits() == 0 || twoDigits(59, value);
}

// [+|-]YYYY[Y…]-MM[-DD][(T| )hh:mm[:ss[.s]][Z|±hh[:mm]]]. Years are ISO's own, astronomical
// (0000 is 1 BC); a month or day of 00, as some knowledge bases write an unknown one, is left out.
IsoReading IsoDateParser::read(DatePoint &point, QString &reason)
{
    constexpr qsizetype MaxYearDigits = 9; // beyond the range anyway; keeps the number in 32 bits
    const bool negative = take(u'-');
    if (!negative)
        take(u'+');
    const qsizetype yearDigits = digits();
    if (yearDigits < 4 || m_at + yearDigits + 2 >= m_text.size() || m_text[m_at + yearDigits] != u'-'
        || !isDigit(m_text[m_at + yearDigits + 1]))
        return IsoReading::None;
    const auto refused = [&] {
        //: %1 is the cell's text
        reason = ImportRefusals::tr("\"%1\" is not an ISO 8601 date (such as 1685-03-21, -0043-03-15 or "
                                "+1685-03-21T00:00:00Z)")
                     .arg(m_text);
        return IsoReading::Refused;
    };
    if (yearDigits > MaxYearDigits) {
        reason = ImportRefusals::tr("a year lies between 10000 BC and AD 9999");
        return IsoReading::Refused;
    }
    qint32 year = 0;
    for (qsizetype i = 0; i < yearDigits; ++i)
        year = year * 10 + (m_text[m_at + i].unicode() - u'0');
    m_at += yearDigits + 1;
    if (negative && year == 0) {
        reason = ImportRefusals::tr("-0000 is no year: ISO 8601 writes 1 BC as 0000");
        return IsoReading::Refused;
    }
    int month = 0;
    int day = 0;
    if (!twoDigits(99, month))
        return refused();
    if (take(u'-') && !twoDigits(99, day))
        return refused();
    if (take(u'T') || take(u' ')) {
        if (!timeOfDay() || !zone())
            return refused();
    }
    if (m_at != m_text.size())
        return refused();
    if (month == 0 && day != 0) {
        reason = ImportRefusals::tr("a day needs its month");
        return IsoReading::Refused;
    }
    point = DatePoint{listYear(negative ? -year : year), month, day};
    reason = dateProblem(HistoricDate{HistoricDate::Bound::On, point, {}});
    return reason.isEmpty() ? IsoReading::Date : IsoReading::Refused;
}

IsoReading readIsoDate(QStringView text, HistoricDate &date, QString &reason)
{
    date = HistoricDate();
    return IsoDateParser(text).read(date.first, reason);
}

// A date column's cell: the details' own dates (words or EDTF), or an ISO 8601 date and time.
std::optional<HistoricDate> readDateCell(QStringView text, QString &reason)
{
    DateReading<HistoricDate> reading = readHistoricDate(text);
    if (reading.value)
        return reading.value;
    HistoricDate date;
    QString isoReason;
    switch (readIsoDate(text, date, isoReason)) {
    case IsoReading::Date:
        return date;
    case IsoReading::Refused:
        reason = isoReason;
        return std::nullopt;
    case IsoReading::None:
        break;
    }
    reason = reading.problem;
    return std::nullopt;
}

// Whether a year field's date says more than the field: a month, a day, "about" or "?".
bool saysMoreThanItsYear(const HistoricDate &date)
{
    return date.first.month != 0 || date.first.approximate || date.first.uncertain;
}

QString cellText(QByteArrayView cell)
{
    return QString::fromUtf8(cell).trimmed();
}

// The once-only parts of the details, each given by one column at most.
enum Once { BornDate, BornPlace, DiedDate, DiedPlace, Flourished, Note, OnceCount };

// One row read into its record and details.
class RowReader final
{
public:
    RowReader(const DelimitedTable &table, const TableLayout &layout, qsizetype row)
        : m_table(table)
        , m_layout(layout)
        , m_row(row)
    {
        m_from.fill(-1);
    }

    Refusal append(QByteArray &records);

private:
    QByteArrayView cell(qsizetype column) const { return withoutFormulaMark(m_table.field(m_row, column)); }
    Refusal columnRefusal(qsizetype column, const QString &reason) const
    {
        return {VelmoraConst::ColumnProblem, {columnName(column), reason}};
    }
    QString columnName(qsizetype column) const
    {
        if (m_layout.titles.empty())
            return QString::number(column + 1);
        //: A column's title in quotes, as the refusals of its cells name it
        return ImportRefusals::tr("\"%1\"").arg(QString::fromUtf8(m_layout.titles[std::size_t(column)]));
    }
    Refusal yearField(int which, QByteArrayView &field, QByteArray &owned);
    Refusal detailColumn(qsizetype column, DetailColumn role);
    Refusal detailsCell(qsizetype column, const QString &written);
    template <typename T>
    Refusal once(Once part, T &value, const T &given, qsizetype column);
    Refusal fits(Once part, qint32 year);

    const DelimitedTable &m_table;
    const TableLayout &m_layout;
    qsizetype m_row;
    Annotation m_details;
    std::array<qsizetype, OnceCount> m_from{};
};

// The year field's text as checkNewRecord() takes it: the cell as it is, unless it holds a date
// that gives the year (an ISO 8601 date, or any date in a date column that serves as the year's);
// then the year, in owned.
Refusal RowReader::yearField(int which, QByteArrayView &field, QByteArray &owned)
{
    const qsizetype column = m_layout.columns[std::size_t(which) + 1];
    field = cell(column);
    const QByteArrayView trimmed = trimBlanksAndControls(field);
    if (trimmed.isEmpty())
        return {};
    // A date column's "-0623" is EDTF's count (624 BC), which the date reader knows; "-623" is the
    // lists' own.
    const bool edtfYear = m_layout.yearFromDate[std::size_t(which)] && trimmed.size() == 5 && trimmed.startsWith("-0")
        && std::all_of(trimmed.begin() + 1, trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!edtfYear && parseYear(field))
        return {};
    const QString value = cellText(field);
    HistoricDate given;
    QString reason;
    std::optional<HistoricDate> read;
    if (m_layout.yearFromDate[std::size_t(which)]) {
        read = readDateCell(value, reason);
    } else {
        switch (readIsoDate(value, given, reason)) {
        case IsoReading::None:
            return {}; // refused as a year field always was
        case IsoReading::Date:
            read = given;
            break;
        case IsoReading::Refused:
            break;
        }
    }
    if (!read)
        return columnRefusal(column, reason);
    if (read->bound != HistoricDate::Bound::On)
        return columnRefusal(column,
                             //: %1 is the cell's date, such as "between 1430 and 1435"
                             ImportRefusals::tr("the year field needs one year, which \"%1\" does not give; "
                                            "give the year in a column of its own")
                                 .arg(value));
    owned = QByteArray::number(read->first.year);
    field = owned;
    if (!saysMoreThanItsYear(*read))
        return {};
    return which == 0 ? once(BornDate, m_details.born.date, read, column)
                      : once(DiedDate, m_details.died.date, read, column);
}

QString shownValue(const std::optional<HistoricDate> &date)
{
    return formatHistoricDate(*date);
}

QString shownValue(const std::optional<ActiveYears> &years)
{
    return formatActiveYears(*years);
}

QString shownValue(const QString &text)
{
    return text;
}

// A part that two columns give: the same twice is no problem, two different ones are.
template <typename T>
Refusal RowReader::once(Once part, T &value, const T &given, qsizetype column)
{
    //: The detail that two columns give differently, the first word of "%1 differs from the one in column %2"
    static constexpr const char *Names[OnceCount] = {
        QT_TRANSLATE_NOOP("ImportRefusals", "the date of birth"),
        QT_TRANSLATE_NOOP("ImportRefusals", "the place of birth"),
        QT_TRANSLATE_NOOP("ImportRefusals", "the date of death"),
        QT_TRANSLATE_NOOP("ImportRefusals", "the place of death"),
        QT_TRANSLATE_NOOP("ImportRefusals", "the years of work"),
        QT_TRANSLATE_NOOP("ImportRefusals", "the note"),
    };
    const qsizetype earlier = m_from[std::size_t(part)];
    if (earlier < 0) {
        value = given;
        m_from[std::size_t(part)] = column;
        return {};
    }
    if (value == given)
        return {};
    return columnRefusal(column,
                         //: %1 is a detail, such as "the date of birth"; %2 the earlier column's title
                         //: in quotes, or its number; %3 the value that column gave
                         ImportRefusals::tr("%1 differs from the one in column %2 (%3)")
                             .arg(ImportRefusals::tr(Names[part]), columnName(earlier), shownValue(value)));
}

Refusal RowReader::detailsCell(qsizetype column, const QString &written)
{
    // The grammar's closing semicolon may be left out in a cell; an escaped one closes nothing.
    qsizetype backslashes = 0;
    while (backslashes < written.size() - 1 && written[written.size() - 2 - backslashes] == u'\\')
        ++backslashes;
    const bool closed = written.endsWith(u';') && backslashes % 2 == 0;
    const AnnotationReading reading = readAnnotation((closed ? written : written + u';').toUtf8());
    if (!reading.annotation)
        return columnRefusal(column, reading.problem);
    const Annotation &given = *reading.annotation;
    Refusal refusal;
    if (!refusal && given.born.date)
        refusal = once(BornDate, m_details.born.date, given.born.date, column);
    if (!refusal && !given.born.place.isEmpty())
        refusal = once(BornPlace, m_details.born.place, given.born.place, column);
    if (!refusal && given.died.date)
        refusal = once(DiedDate, m_details.died.date, given.died.date, column);
    if (!refusal && !given.died.place.isEmpty())
        refusal = once(DiedPlace, m_details.died.place, given.died.place, column);
    if (!refusal && given.flourished)
        refusal = once(Flourished, m_details.flourished, given.flourished, column);
    if (!refusal && !given.note.isEmpty())
        refusal = once(Note, m_details.note, given.note, column);
    appendNew(m_details.tags, given.tags);
    appendNew(m_details.links, given.links);
    return refusal;
}

// The pieces of a cell that holds several tags (between commas) or links (between blanks).
QStringList piecesOf(const QString &text, DetailColumn role)
{
    QStringList pieces;
    if (role == DetailColumn::Tags) {
        for (const QString &tag : text.split(u','))
            pieces.append(tag.trimmed());
    } else {
        for (QString link : text.split(u' ', Qt::SkipEmptyParts)) {
            if (link.endsWith(u','))
                link.chop(1);
            pieces.append(link);
        }
    }
    pieces.removeAll(QString());
    return pieces;
}

Refusal RowReader::detailColumn(qsizetype column, DetailColumn role)
{
    // Line breaks and tabs inside a quoted cell are control characters, which the details refuse.
    const QString value = cellText(cell(column));
    if (value.isEmpty())
        return {};
    // Each text is checked alone, so that a refusal names the column it came from.
    Annotation alone;
    QString problem;
    std::optional<HistoricDate> read;
    switch (role) {
    case DetailColumn::BornDate:
    case DetailColumn::DiedDate:
        read = readDateCell(value, problem);
        if (!read)
            return columnRefusal(column, problem);
        return role == DetailColumn::BornDate ? once(BornDate, m_details.born.date, read, column)
                                              : once(DiedDate, m_details.died.date, read, column);
    case DetailColumn::Flourished: {
        const DateReading<ActiveYears> years = readActiveYears(value);
        if (!years.value)
            return columnRefusal(column, years.problem);
        return once(Flourished, m_details.flourished, years.value, column);
    }
    case DetailColumn::BornPlace:
    case DetailColumn::DiedPlace:
    case DetailColumn::Note:
        alone.note = value;
        if (const QString textProblem = annotationProblem(alone); !textProblem.isEmpty())
            return columnRefusal(column, textProblem);
        if (role == DetailColumn::Note)
            return once(Note, m_details.note, value, column);
        return role == DetailColumn::BornPlace ? once(BornPlace, m_details.born.place, value, column)
                                               : once(DiedPlace, m_details.died.place, value, column);
    case DetailColumn::Tags:
    case DetailColumn::Links: {
        const QStringList pieces = piecesOf(value, role);
        (role == DetailColumn::Tags ? alone.tags : alone.links) = pieces;
        if (const QString pieceProblem = annotationProblem(alone); !pieceProblem.isEmpty())
            return columnRefusal(column, pieceProblem);
        appendNew(role == DetailColumn::Tags ? m_details.tags : m_details.links, pieces);
        return {};
    }
    case DetailColumn::Details:
        return detailsCell(column, value);
    }
    return {};
}

// A year field that its own date contradicts, as check would report it.
Refusal RowReader::fits(Once part, qint32 year)
{
    const std::optional<HistoricDate> &given = part == BornDate ? m_details.born.date : m_details.died.date;
    if (!given || fitsYear(*given, year))
        return {};
    const QString reason = part == BornDate
        //: %1 is the year field's year, %2 the date that the details give
        ? ImportRefusals::tr("the birth year %1 does not fit the date of birth: %2")
        //: %1 is the year field's year, %2 the date that the details give
        : ImportRefusals::tr("the death year %1 does not fit the date of death: %2");
    return columnRefusal(m_from[std::size_t(part)], reason.arg(year).arg(formatHistoricDate(*given)));
}

Refusal RowReader::append(QByteArray &records)
{
    const std::array<qsizetype, 3> &columns = m_layout.columns;
    const qsizetype needed = *std::max_element(columns.begin(), columns.end()) + 1;
    if (m_table.fieldCount(m_row) < needed)
        return {VelmoraConst::RowWithoutFields};
    QByteArrayView birth;
    QByteArrayView death;
    QByteArray birthText;
    QByteArray deathText;
    if (Refusal refusal = yearField(0, birth, birthText))
        return refusal;
    if (Refusal refusal = yearField(1, death, deathText))
        return refusal;
    RecordCheck check = checkNewRecord(cell(columns[0]), birth, death);
    if (!check.record)
        return std::move(check.refusal);
    for (const auto &[column, role] : m_layout.details) {
        if (column >= m_table.fieldCount(m_row))
            continue; // a short row has no such cell: nothing to tell
        if (Refusal refusal = detailColumn(column, role))
            return refusal;
    }
    if (Refusal refusal = fits(BornDate, check.record->birth))
        return refusal;
    if (Refusal refusal = fits(DiedDate, check.record->death))
        return refusal;
    appendRecord(records, check.record->name, check.record->birth, check.record->death);
    if (!m_details.isEmpty())
        records += formatAnnotation(m_details);
    return {};
}

} // namespace

// A first row is a header only when it looks like column titles: one of them names the name column
// and none is a number. Its titles then say where the columns are, if they name all three.
TableLayout tableLayout(const DelimitedTable &table)
{
    if (table.rowCount() == 0)
        return {};
    TableLayout layout;
    layout.columns = {-1, -1, -1};
    std::array<qsizetype, 2> dateColumns = {-1, -1};
    for (qsizetype i = 0; i < table.fieldCount(0); ++i) {
        const QByteArrayView field = table.field(0, i);
        if (parseYear(field))
            return {};
        if (const std::optional<DetailColumn> role = detailRole(field)) {
            if (*role == DetailColumn::BornDate && dateColumns[0] < 0)
                dateColumns[0] = i;
            else if (*role == DetailColumn::DiedDate && dateColumns[1] < 0)
                dateColumns[1] = i;
            layout.details.emplace_back(i, *role);
            continue;
        }
        const QByteArray title = field.toByteArray().trimmed().toLower();
        if (layout.columns[1] < 0 && (title.contains("birth") || title.contains("born")))
            layout.columns[1] = i;
        else if (layout.columns[2] < 0 && (title.contains("death") || title.contains("died")))
            layout.columns[2] = i;
        else if (layout.columns[0] < 0 && isNameTitle(title))
            layout.columns[0] = i;
    }
    if (layout.columns[0] < 0)
        return {};
    // Without a year column, the date column gives the year.
    for (std::size_t which = 0; which < 2; ++which) {
        if (layout.columns[which + 1] >= 0 || dateColumns[which] < 0)
            continue;
        layout.columns[which + 1] = dateColumns[which];
        layout.yearFromDate[which] = true;
        std::erase_if(layout.details, [&](const auto &detail) { return detail.first == dateColumns[which]; });
    }
    if (layout.columns[1] < 0 || layout.columns[2] < 0) {
        TableLayout positions;
        positions.firstRow = 1;
        return positions;
    }
    layout.firstRow = 1;
    for (qsizetype i = 0; i < table.fieldCount(0); ++i)
        layout.titles.push_back(table.field(0, i).toByteArray().trimmed());
    return layout;
}

Refusal appendRowRecord(const DelimitedTable &table, const TableLayout &layout, qsizetype row, QByteArray &records)
{
    return RowReader(table, layout, row).append(records);
}
