// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QTranslator>

class QLocale;

// The program's texts in the locale's language, and Qt's own in the same language where
// installed; English where a text or the language has no translation. Installed into the
// application while this lives.
class Translations final
{
public:
    explicit Translations(const QLocale &locale);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

private:
    QTranslator m_program;
    QTranslator m_qt;
};
