#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>

#include <array>
#include <string_view>

// The query at the heart of the program: a span of years in, six lists of artists out.
// A selector or the year box gives the span; every run reads the six list files afresh and
// appends its hits, in file order, to result lists that the caller owns and clears.

struct YearSpan
{
    qint32 fromYear = 0;
    qint32 toYear = 0;
};

// One hit: the record's fields as stored, shown as "name birth-death".
class ResultLine final
{
public:
    ResultLine() = default;
    ResultLine(std::string_view name, std::string_view birth, std::string_view death);

    const QByteArray &text() const { return m_text; }
    QByteArrayView name() const { return QByteArrayView(m_text).first(m_nameSize); }
    QByteArrayView birth() const { return QByteArrayView(m_text).sliced(m_nameSize + 1, m_birthSize); }
    QByteArrayView death() const { return QByteArrayView(m_text).sliced(m_nameSize + m_birthSize + 2); }

private:
    QByteArray m_text; // one allocation a hit: queries can return tens of thousands
    qsizetype m_nameSize = 0;
    qsizetype m_birthSize = 0;
};

using ResultList = QList<ResultLine>;
using ResultLists = std::array<ResultList, CategoryCount>;

// Whether a lifetime meets the span under the category's inclusion test; both bounds inclusive.
inline bool SpanMatchesLifetime(ArtistCategory category, YearSpan span, qint32 birth, qint32 death)
{
    if (category == ArtistCategory::Photographers)
        return death >= span.fromYear && birth <= span.toYear;
    return (span.fromYear <= death && death <= span.toYear) || (birth <= span.toYear && span.toYear <= death);
}

// Appends the hits of the category's list file; raises the open error when it cannot be read.
void FillListBox(ArtistCategory category, YearSpan span, ResultList &results);

// FillListBox for every category in order. A failure leaves the categories before it filled.
void ShowContemporaries(YearSpan span, ResultLists &results);

// The contemporaries of the last record of that name; an unknown name gives the span 0 to 0.
void ShowForArtist(ArtistCategory category, std::string_view name, ResultLists &results);

// The artist's lifetime as ShowForArtist uses it.
YearSpan ArtistSpan(ArtistCategory category, std::string_view name);
