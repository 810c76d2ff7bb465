// SPDX-License-Identifier: GPL-3.0-or-later
// Find: the dialog over the shared index, its hits with the same commands as a result line, and
// the window's answer for the hit chosen.
#include "ArtistActions.h"

#include "AnswerWindow.h"
#include "ArtistSearch.h"
#include "FindArtistForm.h"
#include "RecordFormat.h"
#include "ResultListModel.h"
#include "ResultListView.h"

#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

void ArtistActions::findArtist()
{
    if (!m_find) {
        m_find = new FindArtistForm(m_findIndex, m_window->widget());
        QListWidget *hits = m_find->hitList();
        hits->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(hits, &QWidget::customContextMenuRequested, this,
                [this, hits](const QPoint &at) { showMenu(hits, hits->viewport()->mapToGlobal(at), false); });
        for (QAction *action : m_recordActions)
            hits->addAction(action);
        m_find->searchBox()->addAction(m_recordActions[1]); // F2; Delete and Ctrl+C are the text's
        watchMenuKeys(hits);
        connect(hits, &QListWidget::currentRowChanged, this, &ArtistActions::updateRecordActions);
        connect(m_find, &FindArtistForm::artistChosen, this, &ArtistActions::showFound);
        connect(m_find, &QDialog::finished, this, &ArtistActions::focusShownFromFind);
    }
    m_shownFromFind.reset();
    m_find->present();
}

void ArtistActions::showFound(const ArtistHit &hit)
{
    showArtist(hit.category, ExtractField(1, hit.line));
    m_shownFromFind = Target{hit.category, hit.line};
}

void ArtistActions::focusShownFromFind()
{
    // The artist's own line among the answer's lines, where the keyboard goes on from.
    const std::optional<Target> shown = std::exchange(m_shownFromFind, std::nullopt);
    if (!shown)
        return;
    const ResultListModel *model = m_window->results(shown->category);
    ResultListView *list = m_window->resultList(shown->category);
    for (int row = 0; row < model->rowCount(); ++row) {
        const ResultLine &line = model->line(row);
        if (line.name() == ExtractField(1, shown->line) && line.birth() == ExtractField(2, shown->line)
            && line.death() == ExtractField(3, shown->line)) {
            list->setCurrentIndex(model->index(row));
            break;
        }
    }
    m_window->widget()->activateWindow();
    list->setFocus(Qt::OtherFocusReason);
}
