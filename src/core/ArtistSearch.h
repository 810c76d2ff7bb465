// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <vector>

// Finding an artist by any part of the name in all six lists, letter case and accents ignored
// ("durer" finds "Albrecht Dürer", "bach" both Bachs). Every name is folded once when the index
// is built; a query then costs one pass over the folded names at most, so a find box can run one
// for every keystroke.

struct ArtistHit
{
    ArtistCategory category = ArtistCategory::Authors;
    QByteArray line; // the record line's bytes as stored, to edit or remove exactly this record
    QString name; // the fields as people read them
    QString birth;
    QString death;
    bool prefix = false; // the name begins with the text
};

// One list's bytes, as read from its file.
struct CategoryList
{
    ArtistCategory category;
    QByteArray bytes;
};

// A list that could not be read when the index was built from a folder.
struct ListReadFailure
{
    ArtistCategory category;
    QString message; // as the window shows it
    QString details; // with the file and the reason
};

class ArtistSearch final
{
public:
    ArtistSearch() = default;
    explicit ArtistSearch(std::vector<CategoryList> lists);
    // The six lists of the current folder; a missing list counts as empty, and one that cannot be
    // read is left out and named in failures().
    static ArtistSearch fromCurrentFolder();
    // The same for the six lists of a folder given by its absolute path, so that an index can be
    // built on another thread whatever the current folder is meanwhile.
    static ArtistSearch fromFolder(const QString &folder);

    const std::vector<ListReadFailure> &failures() const { return m_failures; }
    qsizetype size() const { return qsizetype(m_entries.size()); }

    // The records whose name contains the text: those whose name begins with it first, each group
    // in the order of the folded names. At most limit hits; a limit below 0 means all.
    std::vector<ArtistHit> find(QStringView text, qsizetype limit) const;
    // Up to count names of the category closest to the text, closest first, for "did you mean".
    QStringList closest(ArtistCategory category, QStringView text, int count) const;

    // The text without letter case and accents, as the index compares names.
    static QString fold(QStringView text);

private:
    struct Entry
    {
        qsizetype lineStart;
        qsizetype foldedStart;
        qint32 lineSize;
        qint32 foldedSize;
        qint32 list;
    };

    void index();
    QByteArrayView folded(const Entry &entry) const;
    ArtistHit hit(const Entry &entry, bool prefix) const;
    const Entry &entryAt(qsizetype foldedOffset) const;

    std::vector<CategoryList> m_lists;
    std::vector<Entry> m_entries; // in the order of their folded names
    QByteArray m_folded; // every folded name followed by a line feed, in entry order
    std::vector<ListReadFailure> m_failures;
};
