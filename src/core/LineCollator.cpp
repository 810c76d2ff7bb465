#include "LineCollator.h"

#include <QtCore/QByteArray>

#include <algorithm>

#include "VelmoraUtils.h"

LineCollator::LineCollator()
    : LineCollator(userCollationLocale())
{
}

LineCollator::LineCollator(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return;
    m_collator.emplace(locale);
    m_collator->setCaseSensitivity(Qt::CaseInsensitive);
}

int LineCollator::compare(const QString &a, const QString &b) const
{
    return comparePrepared(prepare(a), prepare(b));
}

QString LineCollator::prepare(const QString &line) const
{
    if (m_collator)
        return line;
    // Most lines are ASCII, where folding is lowering, far quicker done here than by Qt.
    QString folded(line.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    for (const QChar c : line) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80)
            return line.toCaseFolded();
        *out++ = unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    }
    return folded;
}

void LineCollator::appendPrepared(QString &text, std::string_view line) const
{
    if (!m_collator && std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // An ASCII line goes from bytes to folded text in one step.
        const qsizetype start = text.size();
        text.resize(start + qsizetype(line.size()));
        char16_t *out = reinterpret_cast<char16_t *>(text.data()) + start;
        for (const char c : line)
            *out++ = c >= 'A' && c <= 'Z' ? char16_t(c + 32) : char16_t(c);
        return;
    }
    text += prepare(DecodeListText(line));
}

int LineCollator::comparePrepared(QStringView a, QStringView b) const
{
    // A collator may rank a line of ignorable characters equal to the empty line.
    if (a.isEmpty() || b.isEmpty())
        return int(b.isEmpty()) - int(a.isEmpty());
    if (m_collator)
        return m_collator->compare(a, b);
    return a.compare(b);
}

QLocale LineCollator::userCollationLocale()
{
    QByteArray name;
    for (const char *variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    // "de_DE.UTF-8@euro" names the locale de_DE; "C.UTF-8" and "POSIX" are the C locale.
    const qsizetype cut = name.indexOf('.');
    if (cut >= 0)
        name.truncate(cut);
    const qsizetype modifier = name.indexOf('@');
    if (modifier >= 0)
        name.truncate(modifier);
    if (name.isEmpty() || name == "C" || name == "POSIX")
        return QLocale::c();
    return QLocale(QString::fromLatin1(name));
}
