// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook's search: every hit marked, Enter and Shift+Enter from one to the next.
#include "HandbookWindow.h"

#include "Announcer.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>

#include <algorithm>

namespace {

// Every hit on a light yellow, in both colour schemes: the text on it stays black.
const QColor HitBackground(255, 236, 130);
const QColor HitText(0, 0, 0);

} // namespace

void HandbookWindow::searchTextChanged()
{
    // Typing goes on from the hit shown, or from what the page shows at the top.
    const int from = m_currentHit >= 0 ? m_hits[std::size_t(m_currentHit)].selectionStart()
                                       : m_browser->cursorForPosition(QPoint(0, 0)).position();
    findHits();
    if (m_hits.empty()) {
        m_currentHit = -1;
        QTextCursor none = m_browser->textCursor();
        none.clearSelection();
        m_browser->setTextCursor(none);
        m_status->setText(m_search->text().trimmed().isEmpty() ? QString() : tr("Not found"));
        return;
    }
    const auto next = std::find_if(m_hits.begin(), m_hits.end(),
                                   [from](const QTextCursor &hit) { return hit.selectionStart() >= from; });
    moveToHit(next == m_hits.end() ? 0 : next - m_hits.begin(), false);
}

void HandbookWindow::findHits()
{
    m_hits.clear();
    const QString text = m_search->text();
    QList<QTextEdit::ExtraSelection> marks;
    if (!text.trimmed().isEmpty()) {
        const QTextDocument *document = m_browser->document();
        for (QTextCursor hit = document->find(text); !hit.isNull(); hit = document->find(text, hit)) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = hit;
            mark.format.setBackground(HitBackground);
            mark.format.setForeground(HitText);
            marks.append(mark);
            m_hits.push_back(hit);
        }
    }
    m_browser->setExtraSelections(marks);
}

void HandbookWindow::findNext()
{
    if (m_hits.empty()) {
        if (!m_search->text().trimmed().isEmpty())
            announce(tr("Not found"));
        return;
    }
    moveToHit((m_currentHit + 1) % qsizetype(m_hits.size()), true);
}

void HandbookWindow::findPrevious()
{
    if (m_hits.empty()) {
        findNext();
        return;
    }
    const auto count = qsizetype(m_hits.size());
    moveToHit((qMax(m_currentHit, qsizetype(0)) + count - 1) % count, true);
}

void HandbookWindow::announce(const QString &text)
{
    if (!m_announcer)
        m_announcer = new Announcer(this);
    m_announcer->announce(text);
}

void HandbookWindow::moveToHit(qsizetype index, bool tell)
{
    m_currentHit = index;
    const QTextCursor &hit = m_hits[std::size_t(index)];
    // A hit out of sight comes to a third of the way down, with the text before it to read; the
    // text cursor alone would bring it only to the edge.
    const bool outOfSight = !m_browser->viewport()->rect().contains(m_browser->cursorRect(hit));
    m_browser->setTextCursor(hit);
    if (outOfSight) {
        QScrollBar *bar = m_browser->verticalScrollBar();
        bar->setValue(bar->value() + m_browser->cursorRect().top() - m_browser->viewport()->height() / 3);
    }
    //: Beside the search box: which hit is shown (%1) of how many there are (%2)
    m_status->setText(tr("%1 of %2").arg(index + 1).arg(m_hits.size()));
    // The keys stay in the search box: a screen reader hears where they led.
    if (tell)
        announce(m_status->text());
}
