// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindArtistForm.h"

#include "CategoryTexts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// More hits than anyone reads; the count says how many there were.
constexpr qsizetype ShownHits = 200;

} // namespace

FindArtistForm::FindArtistForm(QWidget *parent)
    : QDialog(parent)
    , m_text(new QLineEdit(this))
    , m_hits(new QListWidget(this))
{
    setObjectName(QStringLiteral("fFindArtist"));
    setWindowTitle(tr("Find Artist"));
    m_text->setObjectName(QStringLiteral("edtFind"));
    m_text->setPlaceholderText(tr("Any part of a name"));
    m_text->setClearButtonEnabled(true);
    m_text->installEventFilter(this);
    m_hits->setObjectName(QStringLiteral("lstbxFound"));
    m_hits->setUniformItemSizes(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_hits);
    connect(m_text, &QLineEdit::textChanged, this, &FindArtistForm::search);
    connect(m_hits, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { choose(m_hits->row(item)); });
    connect(m_hits, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(m_hits->row(item)); });
    resize(360, 320);
    reload();
}

void FindArtistForm::reload()
{
    m_search = ArtistSearch::fromCurrentFolder();
    search(m_text->text());
}

void FindArtistForm::search(const QString &text)
{
    m_hits->clear();
    m_found.clear();
    if (text.trimmed().isEmpty())
        return;
    m_found = m_search.find(text.trimmed(), ShownHits);
    for (const ArtistHit &hit : m_found) {
        m_hits->addItem(tr("%1 (%2, %3\u2013%4)").arg(hit.name, categoryHeading(hit.category), hit.birth, hit.death));
    }
    if (!m_found.empty())
        m_hits->setCurrentRow(0);
}

void FindArtistForm::choose(int row)
{
    if (row >= 0 && row < int(m_found.size()))
        Q_EMIT artistChosen(m_found[std::size_t(row)]);
}

bool FindArtistForm::eventFilter(QObject *watched, QEvent *event)
{
    // The list answers the arrows and Enter while the text keeps the focus for typing.
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(m_hits, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(m_hits->currentRow());
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
