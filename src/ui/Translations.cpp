// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>

namespace {

// Installed files first, so a translator can try an update without rebuilding; then the ones
// built into the program.
QStringList programFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velmora/translations"),
            QStringLiteral(":/translations")};
}

} // namespace

Translations::Translations(const QLocale &locale)
{
    for (const QString &folder : programFolders()) {
        if (m_program.load(locale, QStringLiteral("velmora"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(&m_program);
            break;
        }
    }
    // Qt's own buttons and dialogs in the language Velmora found for the locale, never in another
    // beside English texts: qtbase of qt6-translations-l10n, where installed.
    if (m_program.isEmpty())
        return;
    if (m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}
