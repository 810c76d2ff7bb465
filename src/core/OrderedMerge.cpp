// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrderedMerge.h"

#include "HugePages.h"

#include <algorithm>

namespace {

constexpr qsizetype CrLfSize = 2;

// The merged text written into one buffer of its final size.
class TextOut final
{
public:
    explicit TextOut(qsizetype size)
        : m_text(size, Qt::Uninitialized)
        , m_out(m_text.data())
    {
        adviseHugePages(m_text.data(), std::size_t(size));
    }
    void append(QByteArrayView bytes) { m_out = std::copy(bytes.begin(), bytes.end(), m_out); }
    QByteArray take() { return std::move(m_text); }

private:
    QByteArray m_text;
    char *m_out;
};

} // namespace

OrderedMerge::OrderedMerge(QByteArrayView text, const std::vector<CheckedLine> &additions, const LineCollator &collator)
    : m_text(text)
    , m_collator(collator)
{
    m_insertions.reserve(additions.size());
    auto next = additions.cbegin();
    const bool allUtf8 = CheckedLine::allUtf8(text);
    m_cutAtNul = forEachLine(text, [&](QByteArrayView bytes) {
        if (!m_sorted)
            return;
        const CheckedLine line = allUtf8 ? CheckedLine{bytes, true} : CheckedLine::of(bytes);
        // Only neighbours are compared: a list is in order when each line is. New lines go in
        // after this check, so the last line here is the list's line before.
        if (m_lineCount > 0 && collator.compareLines(line, m_last) < 0) {
            m_sorted = false;
            return;
        }
        const qsizetype start = bytes.data() - text.data();
        for (; next != additions.cend() && collator.compareLines(*next, line) < 0; ++next)
            place(*next, start);
        noteLine(line, start);
    });
    for (; next != additions.cend(); ++next)
        place(*next, text.size());
}

// A new line is left out when the line before its place compares equal to it.
void OrderedMerge::place(const CheckedLine &addition, qsizetype at)
{
    if (m_hasLast && m_collator.compareLines(m_last, addition) == 0) {
        ++m_count.alreadyThere;
        return;
    }
    m_insertions.push_back({at, addition.bytes});
    m_addedBytes += addition.bytes.size() + CrLfSize;
    ++m_count.added;
    m_last = addition;
    m_hasLast = true;
}

void OrderedMerge::noteLine(const CheckedLine &line, qsizetype start)
{
    const qsizetype end = start + line.bytes.size();
    const char *const text = m_text.data();
    m_crLfOnly = m_crLfOnly && end + 1 < m_text.size() && text[end] == '\r' && text[end + 1] == '\n';
    m_lineBytes += line.bytes.size();
    ++m_lineCount;
    m_last = line;
    m_hasLast = true;
}

qsizetype OrderedMerge::size() const
{
    return (m_crLfOnly ? m_text.size() : m_lineBytes + CrLfSize * m_lineCount) + m_addedBytes;
}

QByteArray OrderedMerge::text() const
{
    TextOut out(size());
    write(out);
    return out.take();
}
