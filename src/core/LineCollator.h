#pragma once

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>
#include <string_view>

// The order of list files: whole lines compared as text in the user's collation locale,
// letter case ignored, with an empty line before every other line.
class LineCollator final
{
public:
    // The locale that LC_ALL, LC_COLLATE or LANG names, in that order of precedence.
    LineCollator();
    explicit LineCollator(const QLocale &locale);

    int compare(const QString &a, const QString &b) const;

    // For many comparisons of the same lines: prepare each line once, then comparePrepared()
    // gives the order of compare() at a fraction of its cost.
    QString prepare(const QString &line) const;
    // Appends a list file's line, prepared, to text that holds many.
    void appendPrepared(QString &text, std::string_view line) const;
    int comparePrepared(QStringView a, QStringView b) const;

    // Whether sort keys give the same order as compare(): not so in the C locale,
    // where Qt's keys ignore the case setting.
    bool hasSortKeys() const { return m_collator.has_value(); }
    QCollatorSortKey sortKey(QStringView prepared) const { return m_collator->sortKey(prepared.toString()); }

    static QLocale userCollationLocale();

private:
    std::optional<QCollator> m_collator; // empty for the C locale: the order of case-folded code units
};
