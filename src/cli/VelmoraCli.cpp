// velmora-cli: the artist lists and the contemporaries query from a terminal or a script.
#include "ArtistCategory.h"
#include "ArtistLists.h"
#include "Contemporaries.h"
#include "DelimitedReader.h"
#include "FileBuffer.h"
#include "LineCollator.h"
#include "ListCheck.h"
#include "ListEncoding.h"
#include "ListFile.h"
#include "ListFileError.h"
#include "RecordCheck.h"
#include "RecordFormat.h"
#include "SortedInsert.h"
#include "VelmoraConst.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <cstdio>

namespace {

enum ExitStatus { Success = 0, Refused = 1, UsageError = 2 };

// A usage error: the message, then exit status 2.
struct UsageFailure
{
    QString message;
};

void writeOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

void writeError(const QString &text)
{
    const QByteArray bytes = QStringLiteral("velmora-cli: %1\n").arg(text).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

QString jsonString(const QString &text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString text(QByteArrayView bytes)
{
    return decodeListText(bytes);
}

struct Command
{
    const char *name;
    const char *synopsis;
    const char *description;
};

constexpr Command Commands[] = {
    {"year", "year Y", "The artists alive in the year Y."},
    {"artist", "artist CATEGORY NAME", "The contemporaries of the artist NAME of CATEGORY (\"poet\", \"Poets\")."},
    {"add", "add CATEGORY NAME BIRTH DEATH", "Adds one artist to the category's list."},
    {"import", "import CATEGORY FILE",
     "Adds every row of a CSV or TSV file (name, birth, death; - reads standard "
     "input), all or nothing."},
    {"export", "export CATEGORY [--csv|--json]", "Prints the category's records."},
    {"check", "check", "Reports the lines of the six list files that a user would want to fix."},
};

ArtistCategory categoryArgument(const QString &text)
{
    if (const std::optional<ArtistCategory> category = categoryFromText(text))
        return *category;
    throw UsageFailure{QStringLiteral("unknown category \"%1\"; use a type word such as \"poet\" or a caption "
                                      "such as \"Poets\"")
                           .arg(text)};
}

// Result lines as UTF-8: most already are, and go out as they are stored.
void writeUtf8Lines(const ResultList &lines)
{
    QByteArray out;
    for (const ResultLine &line : lines) {
        const QByteArray &bytes = line.bytes();
        if (isValidUtf8(bytes))
            out += bytes;
        else
            out += text(bytes).toUtf8();
        out += '\n';
    }
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
}

void printResults(const ResultLists &results, bool json)
{
    QString out;
    if (json)
        out += u'{';
    for (const ArtistCategory category : AllCategories) {
        const QString caption = QLatin1StringView(categoryInfo(category).caption);
        const ResultList &list = results[std::size_t(categoryIndex(category))];
        if (json) {
            if (category != ArtistCategory::Authors)
                out += QStringLiteral(", ");
            out += jsonString(caption) + QStringLiteral(": [");
            for (qsizetype i = 0; i < list.size(); ++i) {
                out += QStringLiteral("%1{\"name\": %2, \"birth\": %3, \"death\": %4}")
                           .arg(i == 0 ? QString() : QStringLiteral(", "), jsonString(text(list[i].name())),
                                jsonString(text(list[i].birth())), jsonString(text(list[i].death())));
            }
            out += u']';
        } else {
            if (category != ArtistCategory::Authors)
                out += u'\n';
            out += caption + u'\n';
            writeOut(out);
            out.clear();
            writeUtf8Lines(list);
        }
    }
    if (json)
        out += QStringLiteral("}\n");
    writeOut(out);
}

int runYear(const QStringList &args, bool json)
{
    const std::optional<qint32> year = parseYear(args.value(0).toUtf8());
    if (!year)
        throw UsageFailure{QStringLiteral("\"%1\" is not a year").arg(args.value(0))};
    ensureAllLists();
    ResultLists results;
    ShowContemporaries({*year, *year}, results);
    printResults(results, json);
    return Success;
}

int runArtist(const QStringList &args, bool json)
{
    const ArtistCategory category = categoryArgument(args[0]);
    ensureAllLists();
    const std::optional<QByteArray> entry = entryNamed(LoadNames(category), args[1]);
    if (!entry)
        writeError(QStringLiteral("no artist named \"%1\" in %2; showing the span 0 to 0, as the window would")
                       .arg(args[1], listFileName(category)));
    const QByteArray name = entry.value_or(args[1].toUtf8());
    ResultLists results;
    ShowForArtist(category, name, results);
    printResults(results, json);
    return Success;
}

int refuse(const char *message)
{
    writeError(VelmoraConst::message(message));
    return Refused;
}

int runAdd(const QStringList &args)
{
    const ArtistCategory category = categoryArgument(args[0]);
    const AddOutcome outcome = addArtist(category, args[1].toUtf8(), args[2].toUtf8(), args[3].toUtf8());
    if (outcome.refusal)
        return refuse(outcome.refusal);
    writeOut(VelmoraConst::message(VelmoraConst::RecordInserted).arg(QString::fromUtf8(outcome.name)) + u'\n');
    return Success;
}

// Which columns hold the name and the years: from a header row where it names them, else the first three.
std::array<qsizetype, 3> columnsOf(const DelimitedTable &table)
{
    std::array<qsizetype, 3> columns = {-1, -1, -1};
    for (qsizetype i = 0; i < table.fieldCount(0); ++i) {
        const QByteArray title = table.field(0, i).toByteArray().toLower();
        if (columns[1] < 0 && (title.contains("birth") || title.contains("born")))
            columns[1] = i;
        else if (columns[2] < 0 && (title.contains("death") || title.contains("died")))
            columns[2] = i;
        else if (columns[0] < 0 && (title.contains("name") || title.contains("label")))
            columns[0] = i;
    }
    if (columns[0] < 0 || columns[1] < 0 || columns[2] < 0)
        return {0, 1, 2};
    return columns;
}

int runImport(const QStringList &args)
{
    const ArtistCategory category = categoryArgument(args[0]);
    const QString source = args[1];
    QFile file;
    QByteArray bytes;
    if (source == u"-") {
        if (!file.open(stdin, QIODevice::ReadOnly))
            throw ListFileError::cannotOpen(source, EBADF);
        bytes = file.readAll();
    } else {
        bytes = readFileBytes(source);
    }
    const DelimitedTable table(bytes);
    const QString shownName = source == u"-" ? QStringLiteral("-") : source;

    // A first row whose year columns hold no years is a header.
    qsizetype first = 0;
    std::array<qsizetype, 3> columns = {0, 1, 2};
    const auto isYear = [&](qsizetype row, qsizetype column) {
        const QByteArrayView field = table.field(row, column);
        return parseYear(field).has_value();
    };
    if (table.rowCount() > 0 && table.fieldCount(0) >= 3 && !(isYear(0, 1) && isYear(0, 2))) {
        columns = columnsOf(table);
        first = 1;
    }

    QStringList problems;
    // The new lines, one after another in one buffer.
    QByteArray records;
    records.reserve(qsizetype(bytes.size()) + 16 * table.rowCount());
    std::vector<qsizetype> ends;
    ends.reserve(std::size_t(table.rowCount()));
    const qsizetype needed = *std::max_element(columns.begin(), columns.end()) + 1;
    for (qsizetype row = first; row < table.rowCount(); ++row) {
        if (table.fieldCount(row) < needed) {
            problems.append(QStringLiteral("%1:%2: expected a name, a birth year and a death year")
                                .arg(shownName)
                                .arg(table.line(row)));
            continue;
        }
        const RecordCheck check
            = checkNewRecord(table.field(row, columns[0]), table.field(row, columns[1]), table.field(row, columns[2]));
        if (!check.record) {
            problems.append(QStringLiteral("%1:%2: %3")
                                .arg(shownName)
                                .arg(table.line(row))
                                .arg(VelmoraConst::message(check.refusal)));
            continue;
        }
        appendRecord(records, check.record->name, check.record->birth, check.record->death);
        ends.push_back(records.size());
    }
    if (!problems.isEmpty()) {
        for (const QString &problem : problems)
            writeError(problem);
        writeError(QStringLiteral("nothing imported; rows refused: %1").arg(problems.size()));
        return Refused;
    }
    std::vector<QByteArrayView> lines;
    lines.reserve(ends.size());
    qsizetype start = 0;
    for (const qsizetype end : ends) {
        lines.emplace_back(records.constData() + start, end - start);
        start = end;
    }
    const InsertCount count = insertLines(listFileName(category), lines, LineCollator());
    writeOut(QStringLiteral("Records added to %2: %1; already there: %3.\n")
                 .arg(count.added)
                 .arg(listFileName(category))
                 .arg(count.alreadyThere));
    return Success;
}

QString csvField(const QString &field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r')
        && field.trimmed() == field)
        return field;
    return u'"' + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

int runExport(const QStringList &args, bool json)
{
    const ArtistCategory category = categoryArgument(args[0]);
    const ListText records = ReadRecords(category);
    QString out = json ? QStringLiteral("[") : QStringLiteral("name,birth,death,birth_year,death_year\n");
    bool firstRecord = true;
    for (const QByteArrayView line : records.lines()) {
        const QString name = decodeListText(ExtractField(1, line));
        const QByteArrayView birth = ExtractField(2, line);
        const QByteArrayView death = ExtractField(3, line);
        if (json) {
            out += QStringLiteral(
                       "%1\n  {\"name\": %2, \"birth\": %3, \"death\": %4, \"birthYear\": %5, \"deathYear\": %6}")
                       .arg(firstRecord ? QString() : QStringLiteral(","), jsonString(name),
                            jsonString(decodeListText(birth)), jsonString(decodeListText(death)))
                       .arg(yearValue(birth))
                       .arg(yearValue(death));
        } else {
            out += QStringLiteral("%1,%2,%3,%4,%5\n")
                       .arg(csvField(name), csvField(decodeListText(birth)), csvField(decodeListText(death)))
                       .arg(yearValue(birth))
                       .arg(yearValue(death));
        }
        firstRecord = false;
    }
    if (json)
        out += firstRecord ? QStringLiteral("]\n") : QStringLiteral("\n]\n");
    writeOut(out);
    return Success;
}

int runCheck()
{
    const LineCollator collator;
    QStringList problems;
    for (const ArtistCategory category : AllCategories)
        problems += CheckListFile(listFileName(category), collator);
    for (const QString &problem : problems)
        writeOut(problem + u'\n');
    return problems.isEmpty() ? Success : Refused;
}

int run(const QStringList &arguments)
{
    QCommandLineParser top;
    QString commandList;
    for (const Command &command : Commands)
        commandList += QStringLiteral("  %1\n      %2\n")
                           .arg(QLatin1StringView(command.synopsis), QLatin1StringView(command.description));
    top.setApplicationDescription(QStringLiteral("Velmora's artist lists from the command line. Every command works on "
                                                 "the six list files of the current folder, or of --dir DIR.\n\n"
                                                 "Commands:\n")
                                  + commandList);
    top.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Work on the lists in DIR."),
                                       QStringLiteral("DIR"));
    top.addOption(dirOption);
    top.addHelpOption();
    top.addVersionOption();
    top.addPositionalArgument(QStringLiteral("command"), QStringLiteral("year, artist, add, import, export or check"));
    if (!top.parse(arguments))
        throw UsageFailure{top.errorText()};
    if (top.isSet(QStringLiteral("version"))) {
        writeOut(QStringLiteral("velmora-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return Success;
    }
    const QStringList positional = top.positionalArguments();
    if (top.isSet(QStringLiteral("help")) || positional.isEmpty()) {
        if (positional.isEmpty() && !top.isSet(QStringLiteral("help")))
            throw UsageFailure{QStringLiteral("no command given; see velmora-cli --help")};
        writeOut(top.helpText());
        return Success;
    }

    const QString name = positional[0];
    const Command *command = std::find_if(std::begin(Commands), std::end(Commands),
                                          [&](const Command &c) { return name == QLatin1StringView(c.name); });
    if (command == std::end(Commands))
        throw UsageFailure{QStringLiteral("unknown command \"%1\"; see velmora-cli --help").arg(name)};

    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1StringView(command->description));
    parser.addOption(dirOption);
    parser.addHelpOption();
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Print CSV (the default)."));
    const QString synopsis = QLatin1StringView(command->synopsis);
    const bool takesJson = name == u"year" || name == u"artist" || name == u"export";
    if (takesJson)
        parser.addOption(json);
    if (name == u"export")
        parser.addOption(csv);
    const QStringList words = synopsis.split(u' ').mid(1);
    qsizetype expected = 0;
    for (const QString &word : words) {
        if (!word.startsWith(u'[')) {
            parser.addPositionalArgument(word, QString());
            ++expected;
        }
    }
    // Years before 1 look like options ("-43"): they are held back from the parser.
    QStringList commandArguments{QStringLiteral("velmora-cli ") + name};
    QStringList negativeYears;
    for (const QString &argument : positional.mid(1)) {
        if (argument.size() > 1 && argument.at(0) == u'-' && argument.at(1).isDigit()) {
            commandArguments.append(QStringLiteral("\x01%1").arg(negativeYears.size()));
            negativeYears.append(argument);
        } else {
            commandArguments.append(argument);
        }
    }
    if (!parser.parse(commandArguments))
        throw UsageFailure{parser.errorText()};
    if (parser.isSet(QStringLiteral("help"))) {
        writeOut(parser.helpText());
        return Success;
    }
    QStringList args = parser.positionalArguments();
    for (QString &argument : args) {
        if (argument.startsWith(u'\x01'))
            argument = negativeYears.value(argument.mid(1).toInt());
    }
    if (args.size() != expected)
        throw UsageFailure{QStringLiteral("usage: velmora-cli %1").arg(synopsis)};
    const bool wantsJson = takesJson && parser.isSet(json);
    if (wantsJson && name == u"export" && parser.isSet(csv))
        throw UsageFailure{QStringLiteral("choose one of --csv and --json")};

    const QString dir = parser.isSet(dirOption) ? parser.value(dirOption) : top.value(dirOption);
    if (!dir.isEmpty() && !QDir::setCurrent(dir))
        throw UsageFailure{QStringLiteral("cannot work in \"%1\"").arg(dir)};

    if (name == u"year")
        return runYear(args, wantsJson);
    if (name == u"artist")
        return runArtist(args, wantsJson);
    if (name == u"add")
        return runAdd(args);
    if (name == u"import")
        return runImport(args);
    if (name == u"export")
        return runExport(args, wantsJson);
    return runCheck();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    try {
        return run(app.arguments());
    } catch (const UsageFailure &failure) {
        writeError(failure.message);
        return UsageError;
    } catch (const ListFileError &error) {
        writeError(error.message());
        return Refused;
    }
}
