// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordDetails.h"

#include "Annotation.h"
#include "Console.h"
#include "FieldText.h"
#include "ListStream.h"
#include "NameMatching.h"
#include "RecordFormat.h"
#include "RecordProblems.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace {

// ---- The options of add and edit ------------------------------------------------------------

DatePoint yearPoint(qint32 year, bool approximate = false)
{
    DatePoint point;
    point.year = year;
    point.approximate = approximate;
    return point;
}

// The date one of --born-about, --born-before, --born-after, --born-between, --born-on gives (or
// the same of died); nullopt in `date` to leave it out. False when none of them is given.
bool eventDate(const Invocation &invocation, const QString &word, std::optional<HistoricDate> &date)
{
    const QStringList kinds{QStringLiteral("about"), QStringLiteral("before"), QStringLiteral("after"),
                            QStringLiteral("between"), QStringLiteral("on")};
    QStringList given;
    for (const QString &kind : kinds) {
        if (invocation.options.contains(word + u'-' + kind))
            given.append(kind);
    }
    if (given.isEmpty())
        return false;
    if (given.size() > 1)
        throw UsageFailure{
            QStringLiteral("give one of --%1-about, --%1-before, --%1-after, --%1-between and --%1-on").arg(word)};
    const QString option = word + u'-' + given[0];
    const QString value = invocation.options.value(option);
    HistoricDate made;
    if (given[0] == u"on") {
        if (value.isEmpty()) {
            date.reset();
            return true;
        }
        DateReading<HistoricDate> reading = readHistoricDate(value);
        if (!reading.value)
            throw CommandFailure{QStringLiteral("--%1: \"%2\" is no date: %3").arg(option, value, reading.problem)};
        date = *reading.value;
        return true;
    }
    if (given[0] == u"between") {
        const QStringList years = value.split(u' ');
        made.bound = HistoricDate::Bound::Between;
        made.first = yearPoint(yearArgument(option, years.value(0)));
        made.last = yearPoint(yearArgument(option, years.value(1)));
    } else {
        made.bound = given[0] == u"before" ? HistoricDate::Bound::Before
            : given[0] == u"after"         ? HistoricDate::Bound::After
                                           : HistoricDate::Bound::On;
        made.first = yearPoint(yearArgument(option, value), given[0] == u"about");
    }
    date = made;
    return true;
}

std::optional<ActiveYears> activeYears(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    // "A" or "A-B" in the year fields' numbers; else as the details write the years. A leading 0
    // ("-0799") and a year's month ("1685-03") are EDTF's, and mean what the details mean by them.
    static const QRegularExpression Years(QStringLiteral("^(-?(?:0|[1-9][0-9]*))(?:-(-?[1-9][0-9]*))?$"));
    static const QRegularExpression Month(QStringLiteral("^-?[0-9]{4}-[0-9]{2}$"));
    if (const QRegularExpressionMatch match = Years.match(value); match.hasMatch() && !Month.match(value).hasMatch()) {
        ActiveYears years;
        years.from = yearPoint(yearArgument(QStringLiteral("flourished"), match.captured(1)));
        if (match.hasCaptured(2))
            years.to = yearPoint(yearArgument(QStringLiteral("flourished"), match.captured(2)));
        return years;
    }
    DateReading<ActiveYears> reading = readActiveYears(value);
    if (!reading.value)
        throw CommandFailure{QStringLiteral("--flourished: \"%1\" are no years: %2").arg(value, reading.problem)};
    return reading.value;
}

// The values of a repeatable option, an empty one leaving them all out.
QStringList listValues(const Invocation &invocation, const char *option)
{
    QStringList values = invocation.values(option);
    values.removeAll(QString());
    return values;
}

Annotation wholeDetail(const QString &text)
{
    if (text.isEmpty())
        return {};
    // The final semicolon may be left out.
    AnnotationReading reading = readAnnotation((text + u';').toUtf8());
    if (!reading.annotation) {
        AnnotationReading asTyped = readAnnotation(text.toUtf8());
        if (!asTyped.annotation)
            throw CommandFailure{QStringLiteral("--detail: the details cannot be read: %1").arg(reading.problem)};
        return std::move(*asTyped.annotation);
    }
    return std::move(*reading.annotation);
}

bool anyDetailOption(const Invocation &invocation, bool withDetail)
{
    return std::any_of(DetailOptions.begin(), DetailOptions.end(), [&](const CommandOption &option) {
        return (withDetail || qstrcmp(option.name, "detail") != 0) && invocation.isSet(option.name);
    });
}

// ---- The filters and the output --------------------------------------------------------------

const char *precisionWord(const HistoricDate &date)
{
    switch (date.bound) {
    case HistoricDate::Bound::Before:
        return "before";
    case HistoricDate::Bound::After:
        return "after";
    case HistoricDate::Bound::Between:
        return "between";
    case HistoricDate::Bound::On:
        break;
    }
    if (date.first.approximate)
        return date.first.uncertain ? "about-uncertain" : "about";
    return date.first.uncertain ? "uncertain" : "exact";
}

void appendJsonText(QByteArray &out, const QString &text)
{
    if (text.isEmpty())
        out += "null";
    else
        appendJsonString(out, text.toUtf8());
}

void appendJsonEvent(QByteArray &out, const LifeEvent &event)
{
    if (event.isEmpty()) {
        out += "null";
        return;
    }
    out += "{\"date\": ";
    if (event.date) {
        appendJsonString(out, toEdtf(*event.date).toUtf8());
        out.append(", \"precision\": \"").append(precisionWord(*event.date)).append("\", \"words\": ");
        appendJsonString(out, formatHistoricDate(*event.date).toUtf8());
    } else {
        out += "null, \"precision\": null, \"words\": null";
    }
    out += ", \"place\": ";
    appendJsonText(out, event.place);
    out += '}';
}

void appendJsonArray(QByteArray &out, const QStringList &texts)
{
    out += '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendJsonString(out, texts[i].toUtf8());
    }
    out += ']';
}

QByteArray csvText(const QString &text)
{
    return ',' + csvField(text.toUtf8());
}

QByteArray csvEvent(const LifeEvent &event)
{
    if (!event.date)
        return ",,," + csvText(event.place);
    return csvText(toEdtf(*event.date)) + ',' + precisionWord(*event.date) + csvText(formatHistoricDate(*event.date))
        + csvText(event.place);
}

// The tags as the details write them: a comma or backslash in a tag after a backslash.
QString tagsText(const QStringList &tags)
{
    QStringList written;
    for (QString tag : tags)
        written.append(tag.replace(u'\\', QStringLiteral("\\\\")).replace(u',', QStringLiteral("\\,")));
    return written.join(QStringLiteral(", "));
}

} // namespace

std::optional<QByteArray> detailsFromOptions(const Invocation &invocation, QByteArrayView details)
{
    if (!anyDetailOption(invocation, true))
        return std::nullopt;
    Annotation annotation;
    if (invocation.isSet("detail")) {
        if (anyDetailOption(invocation, false))
            throw UsageFailure{QStringLiteral("--detail gives all the details; leave out the options of their parts")};
        annotation = wholeDetail(invocation.value("detail"));
    } else {
        AnnotationReading reading = readAnnotation(details);
        if (!reading.annotation)
            throw CommandFailure{QStringLiteral("the record's details cannot be read (%1); give them all with --detail")
                                     .arg(reading.problem)};
        annotation = std::move(*reading.annotation);
        eventDate(invocation, QStringLiteral("born"), annotation.born.date);
        eventDate(invocation, QStringLiteral("died"), annotation.died.date);
        if (invocation.isSet("place-of-birth"))
            annotation.born.place = invocation.value("place-of-birth");
        if (invocation.isSet("place-of-death"))
            annotation.died.place = invocation.value("place-of-death");
        if (invocation.isSet("flourished"))
            annotation.flourished = activeYears(invocation.value("flourished"));
        if (invocation.isSet("tag"))
            annotation.tags = listValues(invocation, "tag");
        if (invocation.isSet("link"))
            annotation.links = listValues(invocation, "link");
        if (invocation.isSet("note"))
            annotation.note = invocation.value("note");
    }
    if (const QString problem = annotationProblem(annotation); !problem.isEmpty())
        throw CommandFailure{QStringLiteral("the details cannot be written: %1").arg(problem)};
    return formatAnnotation(annotation);
}

void warnAboutWrittenLine(Console &console, const QString &fileName, QByteArrayView line)
{
    const qsizetype semicolons = std::count(line.begin(), line.end(), ';');
    for (const QString &problem : recordProblems(line, fieldsOf(line), semicolons, false))
        console.report(QStringLiteral("warning: %1: %2").arg(fileName, problem));
}

DetailFilter::DetailFilter(const Invocation &invocation)
{
    for (const auto &[option, folded] : {std::pair{"tag", &m_tags}, std::pair{"place", &m_places}}) {
        for (const QString &value : invocation.values(option)) {
            // An empty filter would let nothing through.
            if (value.trimmed().isEmpty())
                throw UsageFailure{QStringLiteral("--%1 needs a text").arg(QLatin1StringView(option))};
            folded->append(foldName(value.trimmed()));
        }
    }
}

bool DetailFilter::passes(QByteArrayView details) const
{
    if (!isActive())
        return true;
    const AnnotationReading reading = readAnnotation(details);
    if (!reading.annotation)
        return false;
    const Annotation &annotation = *reading.annotation;
    QStringList tags;
    for (const QString &tag : annotation.tags)
        tags.append(foldName(tag));
    const bool allTags
        = std::all_of(m_tags.begin(), m_tags.end(), [&](const QString &tag) { return tags.contains(tag); });
    if (!allTags)
        return false;
    if (m_places.isEmpty())
        return true;
    const QString born = foldName(annotation.born.place);
    const QString died = foldName(annotation.died.place);
    return std::all_of(m_places.begin(), m_places.end(), [&](const QString &place) {
        return (!born.isEmpty() && born.contains(place)) || (!died.isEmpty() && died.contains(place));
    });
}

void appendJsonDetails(QByteArray &out, QByteArrayView details)
{
    // Most lines have none: their keys are always the same.
    if (details.isEmpty()) {
        out += ", \"born\": null, \"died\": null, \"flourished\": null, \"tags\": [], \"links\": [], \"note\": null, "
               "\"unreadableDetails\": null";
        return;
    }
    const AnnotationReading reading = readAnnotation(details);
    const Annotation annotation = reading.annotation.value_or(Annotation());
    out += ", \"born\": ";
    appendJsonEvent(out, annotation.born);
    out += ", \"died\": ";
    appendJsonEvent(out, annotation.died);
    out += ", \"flourished\": ";
    if (annotation.flourished) {
        out += "{\"date\": ";
        appendJsonString(out, toEdtf(*annotation.flourished).toUtf8());
        out += ", \"words\": ";
        appendJsonString(out, formatActiveYears(*annotation.flourished).toUtf8());
        out += '}';
    } else {
        out += "null";
    }
    out += ", \"tags\": ";
    appendJsonArray(out, annotation.tags);
    out += ", \"links\": ";
    appendJsonArray(out, annotation.links);
    out += ", \"note\": ";
    appendJsonText(out, annotation.note);
    out += ", \"unreadableDetails\": ";
    if (reading.annotation) {
        out += "null";
        return;
    }
    out += "{\"text\": ";
    appendJsonString(out, details);
    out += ", \"problem\": ";
    appendJsonString(out, reading.problem.toUtf8());
    out += '}';
}

const char CsvDetailsHeader[] = ",born_date,born_precision,born_words,born_place,died_date,died_precision,died_words,"
                                "died_place,flourished_date,flourished_words,tags,links,note,unreadable_details,"
                                "details_problem";

QByteArray csvDetails(QByteArrayView details)
{
    if (details.isEmpty()) {
        static const QByteArray none(QByteArrayView(CsvDetailsHeader).count(','), ',');
        return none;
    }
    const AnnotationReading reading = readAnnotation(details);
    const Annotation annotation = reading.annotation.value_or(Annotation());
    QByteArray out = csvEvent(annotation.born) + csvEvent(annotation.died);
    if (annotation.flourished)
        out += csvText(toEdtf(*annotation.flourished)) + csvText(formatActiveYears(*annotation.flourished));
    else
        out += ",,";
    out += csvText(tagsText(annotation.tags)) + csvText(annotation.links.join(u' ')) + csvText(annotation.note);
    if (reading.annotation)
        return out + ",,";
    return out + ',' + csvField(details) + csvText(reading.problem);
}

qint32 yearArgument(const QString &option, const QString &text)
{
    if (const std::optional<qint32> year = parseYear(text.toUtf8()))
        return *year;
    throw UsageFailure{QStringLiteral("--%1: \"%2\" is not a year").arg(option, text)};
}
