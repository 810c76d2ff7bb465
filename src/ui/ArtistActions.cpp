// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtistActions.h"

#include "Announcer.h"
#include "AnswerSentence.h"
#include "AnswerWindow.h"
#include "ArtistCategory.h"
#include "ArtistLists.h"
#include "ArtistSearch.h"
#include "ArtistSelector.h"
#include "EditArtistForm.h"
#include "FindArtistForm.h"
#include "FindIndex.h"
#include "ListEdit.h"
#include "ListUndoCommand.h"
#include "QueryAnswer.h"
#include "RecordFormat.h"
#include "RecordLookup.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "ShownQuery.h"
#include "TimelineWindow.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QTextDocument>
#include <QtGui/QUndoStack>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolTip>

namespace {

// The window's changes that can be undone, at least.
constexpr int UndoSteps = 50;

// The record as an undo step or a question names it.
QString shownRecord(const QByteArray &line)
{
    const RecordTexts record = recordTexts(line);
    return ArtistActions::tr("%1 (%2\u2013%3)").arg(record.name, record.birth, record.death);
}

ArtistKey artistOf(ArtistCategory category, const QByteArray &line)
{
    return {category, ExtractField(1, line).toByteArray()};
}

} // namespace

ArtistActions::ArtistActions(AnswerWindow &window)
    : QObject(window.widget())
    , m_window(&window)
    , m_undo(new QUndoStack(this))
    , m_shown(new ShownQuery(window))
    , m_announcer(new Announcer(window.widget()))
    , m_findIndex(new FindIndex(this))
    , m_menu(new QMenu(window.widget()))
    , m_menuShown(new QTimer(this))
    , m_confirm([this](const QString &question) {
        return QMessageBox::question(dialogParent(), tr("Remove Artist"), question) == QMessageBox::Yes;
    })
{
    m_undo->setUndoLimit(UndoSteps);
    m_menuShown->setSingleShot(true);
    m_menuShown->setInterval(0);
    connect(m_menuShown, &QTimer::timeout, this, &ArtistActions::activateFirstEntry);
    //: Accelerators distinct within the Edit menu and the context menus
    m_recordActions = {
        makeAction(Command::ShowContemporaries, tr("&Show Contemporaries"), {}, &ArtistActions::showContemporaries),
        makeAction(Command::EditArtist, tr("&Edit Artist\u2026"), Qt::Key_F2, &ArtistActions::editArtist),
        makeAction(Command::RemoveArtist, tr("Re&move Artist\u2026"), Qt::Key_Delete, &ArtistActions::removeArtist),
        makeAction(Command::Copy, tr("&Copy"), QKeySequence::Copy, &ArtistActions::copy),
    };
    m_listActions = {
        makeAction(Command::CopyAllResults, tr("Copy &All Results"), {}, &ArtistActions::copyAllResults),
        makeAction(Command::OpenListsFolder, tr("&Open Lists Folder"), {}, &ArtistActions::openListsFolder),
        makeAction(Command::Timeline, tr("Show &Timeline"), QKeySequence(Qt::CTRL | Qt::Key_T),
                   &ArtistActions::showTimeline),
    };
    QAction *find
        = makeAction(Command::FindArtist, tr("&Find Artist\u2026"), QKeySequence::Find, &ArtistActions::findArtist);
    //: The Edit menu's undo, followed by what it undoes
    QAction *undo = m_undo->createUndoAction(this, tr("&Undo"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    //: The Edit menu's redo, followed by what it redoes
    QAction *redo = m_undo->createRedoAction(this, tr("Re&do"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_commands[std::size_t(Command::Undo)] = undo;
    m_commands[std::size_t(Command::Redo)] = redo;
    createFileActions();
    for (QAction *action : {find, undo, redo, m_listActions.back(), this->action(Command::Print)}) {
        action->setShortcutContext(Qt::WindowShortcut);
        m_window->widget()->addAction(action);
    }
    createCategoryActions();
    // The note names the step, read before the stack moves past it.
    connect(undo, &QAction::triggered, this, [this] {
        const auto *step = static_cast<const ListUndoCommand *>(m_undo->command(m_undo->index()));
        afterUndoStep(tr("Undone: %1").arg(step->text()), step->move().reversed(), step->lists());
    });
    connect(redo, &QAction::triggered, this, [this] {
        const auto *step = static_cast<const ListUndoCommand *>(m_undo->command(m_undo->index() - 1));
        afterUndoStep(tr("Redone: %1").arg(step->text()), step->move(), step->lists());
    });

    for (const ArtistCategory category : AllCategories)
        watch(category);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
    focusChanged(QApplication::focusWidget());
    updateAnswerActions();
}

ArtistActions::~ArtistActions()
{
    // Find searches this object's index: it goes first, and the focus it gives up on its way
    // asks nothing of it.
    m_closing = true;
    delete m_find;
}

QAction *ArtistActions::makeAction(Command command, const QString &text, const QKeySequence &key,
                                   void (ArtistActions::*slot)())
{
    auto *action = new QAction(text, this);
    m_commands[std::size_t(command)] = action;
    action->setShortcut(key);
    // Copy and Delete act only where a result line has the focus: text boxes use those keys too.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void ArtistActions::recordChange(const QString &text, std::vector<ListChange> changes, ArtistMove move)
{
    m_undo->push(new ListUndoCommand(text, std::move(changes), std::move(move)));
}

ArtistActions::Target ArtistActions::target(const Pointed &at) const
{
    // A record no longer in its list keeps the fields it showed; the change then names it gone.
    if (at.place == Place::Found) {
        const std::optional<ArtistHit> hit = m_find->hit(at.row);
        return {hit->category, findRecordLine(hit->category, recordFields(hit->line)).value_or(hit->line)};
    }
    if (at.place == Place::Results) {
        const ResultLine &line = m_window->results(at.category)->line(at.row);
        const RecordFields shown{line.name(), line.birth(), line.death()};
        return {at.category, findRecordLine(at.category, shown).value_or(recordLine(shown))};
    }
    const QByteArrayView name = m_window->selector(at.category)->nameBytes(at.row);
    return {at.category, findRecordLine(at.category, name).value_or(recordLine({name, {}, {}}))};
}

QWidget *ArtistActions::dialogParent() const
{
    // Over Find when the record is one of its hits, so the question is not hidden behind it.
    return m_find && m_find->isActiveWindow() ? static_cast<QWidget *>(m_find) : m_window->widget();
}

void ArtistActions::showContemporaries()
{
    const std::optional<Pointed> at = pointed();
    if (!at)
        return;
    if (at->place == Place::Found) {
        showFound(*m_find->hit(at->row));
        m_find->accept();
        return;
    }
    // The name the row shows is the record's: no need to look the line up in its list.
    showArtist(at->category,
               at->place == Place::Results ? m_window->results(at->category)->line(at->row).name()
                                           : m_window->selector(at->category)->nameBytes(at->row));
}

void ArtistActions::follow(ArtistCategory category, int row)
{
    showArtist(category, m_window->results(category)->line(row).name());
}

void ArtistActions::showArtist(ArtistCategory category, QByteArrayView name)
{
    m_window->chooseArtist(category, name);
}

void ArtistActions::editArtist()
{
    const std::optional<Pointed> at = pointed();
    if (!at)
        return;
    const Target old = target(*at);
    EditArtistForm form(old.category, old.line, dialogParent());
    if (form.exec() != QDialog::Accepted)
        return;
    const EditOutcome &edit = form.outcome();
    const ArtistMove move{artistOf(old.category, old.line), artistOf(edit.category, edit.line)};
    recordChange(tr("Edit %1").arg(shownRecord(old.line)), edit.changes, move);
    // With nothing shown, the edited artist's contemporaries are the answer to show.
    const bool showedQuery = m_shown->showsQuery();
    std::vector<ArtistCategory> changed{old.category};
    if (edit.category != old.category)
        changed.push_back(edit.category);
    afterChange(move, changed);
    if (!showedQuery)
        showArtist(edit.category, ExtractField(1, edit.line));
}

void ArtistActions::removeArtist()
{
    const std::optional<Pointed> at = pointed();
    if (!at)
        return;
    const Target old = target(*at);
    const QString question = tr("Remove %1 from %2?").arg(shownRecord(old.line), categoryHeading(old.category));
    if (!m_confirm(question))
        return;
    const ArtistMove move{artistOf(old.category, old.line), std::nullopt};
    recordChange(tr("Remove %1").arg(shownRecord(old.line)), {removeRecordLine(old.category, old.line)}, move);
    afterChange(move, {old.category});
}

void ArtistActions::afterChange(const ArtistMove &move, const std::vector<ArtistCategory> &changed)
{
    m_shown->showAgain(move, changed);
    if (m_find)
        m_find->listsChanged();
}

void ArtistActions::afterUndoStep(const QString &note, const ArtistMove &move,
                                  const std::vector<ArtistCategory> &changed)
{
    // The note first, so that the new answer follows it in the same announcement.
    m_announcer->announce(note);
    afterChange(move, changed);
    // A tooltip takes text that looks like markup as markup; a name is shown as typed.
    const QString shown = Qt::mightBeRichText(note) ? Qt::convertFromPlainText(note, Qt::WhiteSpaceNoWrap) : note;
    QWidget *window = m_window->widget();
    QToolTip::showText(window->mapToGlobal(window->rect().center()), shown, window);
}

void ArtistActions::listShown(ArtistCategory category, const QueryAnswer &answer)
{
    // An open timeline makes its rows of each list while the query still reads the others.
    if (m_timeline && m_timeline->isVisible())
        m_timeline->prepareList(category, answer.hits(category));
}

void ArtistActions::answerShown(const QueryAnswer &answer)
{
    m_shown->remember(answer);
    updateAnswerActions();
    announce(answer);
    // A closed timeline builds no rows: it is given the answer shown when it opens.
    if (m_timeline && m_timeline->isVisible())
        m_timeline->setAnswer(answer);
}

void ArtistActions::windowCleared()
{
    m_shown->forget();
    updateAnswerActions();
    if (m_timeline)
        m_timeline->setAnswer({}); // lets go of its copy of the answer
}

void ArtistActions::announce(const QueryAnswer &answer)
{
    // Leaving the year box runs its query again: the same answer is not told twice in a row, so
    // the screen reader says where the focus went instead.
    const QString sentence = answerSentence(answer);
    if (sentence.isEmpty() || sentence == m_lastAnswer)
        return;
    m_lastAnswer = sentence;
    m_announcer->announce(sentence);
}

void ArtistActions::focusChanged(QWidget *now)
{
    // The menu bar and its menus take the keyboard only on the way to a command: the command
    // acts on the control the user was in.
    if (now && !qobject_cast<QMenuBar *>(now) && !qobject_cast<QMenu *>(now))
        m_focused = now;
    updateRecordActions();
}

void ArtistActions::updateRecordActions()
{
    // An open context menu has set them for the line it points at.
    if (m_menuSource || m_closing)
        return;
    const bool enabled = pointed().has_value();
    for (QAction *action : m_recordActions)
        action->setEnabled(enabled);
}

void ArtistActions::updateAnswerActions()
{
    const bool shown = m_shown->showsQuery();
    for (const Command command : {Command::CopyAllResults, Command::ExportChart, Command::Print, Command::PrintPreview})
        action(command)->setEnabled(shown);
}
