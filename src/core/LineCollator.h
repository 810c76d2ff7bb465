// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CheckedLine.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

// The order of list files: whole lines compared as text in the user's collation locale,
// letter case ignored, with an empty line before every other line. In the C locale the text is
// compared by its case-folded code points.
class LineCollator final
{
public:
    // The locale that LC_ALL, LC_COLLATE or LANG names, in that order of precedence.
    LineCollator();
    explicit LineCollator(const QLocale &locale);

    int compare(const QString &a, const QString &b) const;
    // The same for two list-file lines given as bytes, without keys: quick for a few comparisons.
    int compareLines(QByteArrayView a, QByteArrayView b) const;
    // The same order again, quicker for lines of UTF-8: no check of the bytes, no text made.
    int compareLines(CheckedLine a, CheckedLine b) const
    {
        if (!a.utf8 || !b.utf8)
            return compareLines(a.bytes, b.bytes);
        return m_collator ? compareCollatedUtf8(a.bytes, b.bytes) : compareFoldedUtf8(a.bytes, b.bytes);
    }

    // For many comparisons of the same lines: each line's key is made once, appended to a buffer
    // that holds many, and compareKeys() gives the order of compare() at a fraction of its cost.
    // Keys are case-folded UTF-8 in the C locale, the text as UTF-16 with a collator.
    void appendKey(QByteArray &keys, QByteArrayView line) const;
    int compareKeys(QByteArrayView a, QByteArrayView b) const;

    // Whether sort keys give the same order as compare(): not so in the C locale,
    // where Qt's keys ignore the case setting.
    bool hasSortKeys() const { return m_collator.has_value(); }
    QCollatorSortKey sortKey(QByteArrayView key) const;

    static QLocale userCollationLocale();

private:
    int compareFoldedUtf8(QByteArrayView a, QByteArrayView b) const;
    int compareCollatedUtf8(QByteArrayView a, QByteArrayView b) const;

    std::optional<QCollator> m_collator; // empty for the C locale
    bool m_asciiLettersAsRoot = false;
};
