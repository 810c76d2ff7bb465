// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistActions.h"

#include "ArtistLists.h"
#include "ArtistSearch.h"
#include "ArtistSelector.h"
#include "CategoryTexts.h"
#include "EditArtistForm.h"
#include "FindArtistForm.h"
#include "ListEdit.h"
#include "ListEncoding.h"
#include "ListUndoCommand.h"
#include "NameListModel.h"
#include "RecordFormat.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "TimelineWindow.h"
#include "VelmoraMainForm.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtGui/QUndoStack>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtGui/QTextDocument>
#include <QtWidgets/QToolTip>

namespace {

// The window's changes that can be undone, at least.
constexpr int UndoSteps = 50;

QString recordText(const QByteArray &line)
{
    return ArtistActions::tr("%1 (%2\u2013%3)")
        .arg(decodeListText(ExtractField(1, line)), decodeListText(ExtractField(2, line)),
             decodeListText(ExtractField(3, line)));
}

} // namespace

ArtistActions::ArtistActions(TfContemporaries *window)
    : QObject(window)
    , m_window(window)
    , m_undo(new QUndoStack(this))
    , m_confirm([window](const QString &question) {
        return QMessageBox::question(window, tr("Remove Artist"), question) == QMessageBox::Yes;
    })
{
    m_undo->setUndoLimit(UndoSteps);
    m_recordActions = {
        makeAction(tr("Show Contemporaries"), {}, &ArtistActions::showContemporaries),
        makeAction(tr("Edit Artist\u2026"), Qt::Key_F2, &ArtistActions::editArtist),
        makeAction(tr("Remove Artist\u2026"), Qt::Key_Delete, &ArtistActions::removeArtist),
        makeAction(tr("Copy"), QKeySequence::Copy, &ArtistActions::copy),
    };
    m_listActions = {
        makeAction(tr("Copy All Results"), {}, &ArtistActions::copyAllResults),
        makeAction(tr("Open Lists Folder"), {}, &ArtistActions::openListsFolder),
        makeAction(tr("Show Timeline"), QKeySequence(Qt::CTRL | Qt::Key_T), &ArtistActions::showTimeline),
    };
    QAction *find = makeAction(tr("Find Artist\u2026"), QKeySequence::Find, &ArtistActions::findArtist);
    QAction *undo = m_undo->createUndoAction(this);
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction *redo = m_undo->createRedoAction(this);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *action : {find, undo, redo, m_listActions.back()}) {
        action->setShortcutContext(Qt::WindowShortcut);
        m_window->addAction(action);
    }
    // The note names the step, read before the stack moves past it.
    connect(undo, &QAction::triggered, this,
            [this] { afterChange(tr("Undone: %1").arg(m_undo->text(m_undo->index()))); });
    connect(redo, &QAction::triggered, this,
            [this] { afterChange(tr("Redone: %1").arg(m_undo->text(m_undo->index() - 1))); });

    for (const ArtistCategory category : AllCategories)
        watch(category);
}

ArtistActions::~ArtistActions() = default;

QAction *ArtistActions::makeAction(const QString &text, const QKeySequence &key, void (ArtistActions::*slot)())
{
    auto *action = new QAction(text, this);
    action->setShortcut(key);
    // Copy and Delete act only where a result line has the focus: text boxes use those keys too.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void ArtistActions::watch(ArtistCategory category)
{
    ResultListView *list = m_window->resultList(category);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint &at) { showMenu(list, at); });
    connect(list, &QAbstractItemView::activated, this,
            [this, category](const QModelIndex &index) { follow(category, index.row()); });
    for (QAction *action : m_recordActions)
        list->addAction(action);

    ArtistSelector *selector = m_window->selector(category);
    QAbstractItemView *entries = selector->view();
    entries->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(entries, &QWidget::customContextMenuRequested, this,
            [this, entries](const QPoint &at) { showMenu(entries, at); });
    selector->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(selector->lineEdit(), &QWidget::customContextMenuRequested, this,
            [this, selector](const QPoint &at) { showMenu(selector, at); });
}

void ArtistActions::recordChange(const QString &text, std::vector<ListChange> changes)
{
    m_undo->push(new ListUndoCommand(text, std::move(changes)));
}

void ArtistActions::showMenu(QWidget *source, const QPoint &at)
{
    m_menuSource = source;
    QMenu menu(m_window);
    QWidget *anchor = source;
    if (auto *selector = qobject_cast<ArtistSelector *>(source)) {
        // The selector's own editing commands stay; ours follow them.
        QMenu *standard = selector->lineEdit()->createStandardContextMenu();
        standard->setParent(&menu, standard->windowFlags());
        menu.addActions(standard->actions());
        menu.addSeparator();
        anchor = selector->lineEdit();
    } else if (auto *view = qobject_cast<QAbstractItemView *>(source)) {
        anchor = view->viewport();
    }
    const bool pointsAtRecord = pointed().has_value();
    for (QAction *action : m_recordActions) {
        action->setEnabled(pointsAtRecord);
        menu.addAction(action);
    }
    menu.addSeparator();
    menu.addActions({m_listActions.begin(), m_listActions.end()});
    menu.exec(anchor->mapToGlobal(at));
    for (QAction *action : m_recordActions)
        action->setEnabled(true);
    m_menuSource = nullptr;
}

std::optional<ArtistActions::Pointed> ArtistActions::pointed() const
{
    return pointedIn(m_menuSource ? m_menuSource : QApplication::focusWidget());
}

std::optional<ArtistActions::Pointed> ArtistActions::pointedIn(const QWidget *widget) const
{
    for (const ArtistCategory category : AllCategories) {
        const ArtistSelector *selector = m_window->selector(category);
        const ResultListView *list = m_window->resultList(category);
        int row = -1;
        if (widget == list)
            row = list->currentIndex().row();
        else if (widget == selector->view())
            row = selector->view()->currentIndex().row();
        else if (widget == selector || widget == selector->lineEdit())
            row = selector->currentIndex();
        else
            continue;
        if (row < 0)
            return std::nullopt;
        return Pointed{category, row, widget == list};
    }
    return std::nullopt;
}

ArtistActions::Target ArtistActions::target(const Pointed &at) const
{
    // A record no longer in its list keeps the fields it showed; the change then names it gone.
    if (at.inResults) {
        const ResultLine &line = m_window->results(at.category)->line(at.row);
        const QByteArray shown
            = line.name().toByteArray().append(';').append(line.birth()).append(';').append(line.death()).append(';');
        return {at.category, findRecordLine(at.category, line.name(), line.birth(), line.death()).value_or(shown)};
    }
    const auto *names = static_cast<const NameListModel *>(m_window->selector(at.category)->model());
    const QByteArrayView name = names->nameBytes(at.row);
    return {at.category, findRecordLine(at.category, name).value_or(name.toByteArray().append(';'))};
}

void ArtistActions::showContemporaries()
{
    if (const std::optional<Pointed> at = pointed())
        showArtist(at->category, ExtractField(1, target(*at).line));
}

void ArtistActions::follow(ArtistCategory category, int row)
{
    showArtist(category, m_window->results(category)->line(row).name());
}

// Exactly as choosing the artist in its selector: the selector shows it, the query runs.
void ArtistActions::showArtist(ArtistCategory category, QByteArrayView name)
{
    ArtistSelector *selector = m_window->selector(category);
    const auto *names = static_cast<const NameListModel *>(selector->model());
    for (int row = 0; row < names->rowCount(); ++row) {
        if (names->nameBytes(row) == name) {
            {
                const QSignalBlocker blocker(selector);
                selector->setCurrentIndex(row);
            }
            Q_EMIT selector->userChanged();
            return;
        }
    }
}

void ArtistActions::editArtist()
{
    const std::optional<Pointed> at = pointed();
    if (!at)
        return;
    const Target old = target(*at);
    EditArtistForm form(old.category, old.line, m_window);
    if (form.exec() != QDialog::Accepted)
        return;
    const QByteArray line = form.recordLine();
    std::vector<ListChange> changes;
    if (form.category() == old.category)
        changes.push_back(replaceRecordLine(old.category, old.line, line));
    else
        changes = moveRecordLine(old.category, old.line, form.category(), line);
    recordChange(tr("Edit %1").arg(recordText(old.line)), std::move(changes));
    m_window->reloadLists();
    showArtist(form.category(), ExtractField(1, line));
}

void ArtistActions::removeArtist()
{
    const std::optional<Pointed> at = pointed();
    if (!at)
        return;
    const Target old = target(*at);
    const QString question = tr("Remove %1 from %2?").arg(recordText(old.line), categoryHeading(old.category));
    if (!m_confirm(question))
        return;
    recordChange(tr("Remove %1").arg(recordText(old.line)), {removeRecordLine(old.category, old.line)});
    m_window->reloadLists();
}

void ArtistActions::copy()
{
    const std::optional<Pointed> at = pointed();
    if (!at)
        return;
    QString text;
    if (at->inResults)
        text = m_window->results(at->category)->line(at->row).text();
    else
        text = static_cast<const NameListModel *>(m_window->selector(at->category)->model())->nameText(at->row);
    QGuiApplication::clipboard()->setText(text);
}

void ArtistActions::copyAllResults()
{
    QStringList blocks;
    for (const ArtistCategory category : AllCategories) {
        QStringList lines{categoryHeading(category)};
        const ResultListModel *results = m_window->results(category);
        for (int row = 0; row < results->rowCount(); ++row)
            lines.append(results->line(row).text());
        blocks.append(lines.join(u'\n'));
    }
    QGuiApplication::clipboard()->setText(blocks.join(QStringLiteral("\n\n")) + u'\n');
}

void ArtistActions::openListsFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::currentPath()));
}

void ArtistActions::findArtist()
{
    if (!m_find) {
        m_find = new FindArtistForm(m_window);
        connect(m_find, &FindArtistForm::artistChosen, this,
                [this](const ArtistHit &hit) { showArtist(hit.category, ExtractField(1, hit.line)); });
    } else {
        m_find->reload();
    }
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void ArtistActions::showTimeline()
{
    if (!m_timeline) {
        m_timeline = new TimelineWindow(m_window);
        connect(m_window, &TfContemporaries::answerShown, m_timeline,
                [this] { m_timeline->setAnswer(m_window->answer()); });
    }
    m_timeline->setAnswer(m_window->answer());
    m_timeline->show();
    m_timeline->raise();
    m_timeline->activateWindow();
}

void ArtistActions::afterChange(const QString &note)
{
    m_window->reloadLists();
    if (m_find)
        m_find->reload();
    // A tooltip takes text that looks like markup as markup; a name is shown as typed.
    const QString shown = Qt::mightBeRichText(note) ? Qt::convertFromPlainText(note, Qt::WhiteSpaceNoWrap) : note;
    QToolTip::showText(m_window->mapToGlobal(m_window->rect().center()), shown, m_window);
}
