#include "LineCollator.h"

#include <QtCore/QByteArray>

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
    // A collator may rank a line of ignorable characters equal to the empty line.
    if (a.isEmpty() || b.isEmpty())
        return int(b.isEmpty()) - int(a.isEmpty());
    if (m_collator)
        return m_collator->compare(a, b);
    return QString::compare(a, b, Qt::CaseInsensitive);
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
