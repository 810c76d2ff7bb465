// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ArtistMove.h"
#include "ImportListDialog.h"
#include "ListChange.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Announcer;
class AnswerWindow;
class FindArtistForm;
class FindIndex;
class ArtistSelector;
class QAction;
class QKeySequence;
class QMenu;
class QPagedPaintDevice;
class QPoint;
class QTimer;
class QUndoStack;
class QWidget;
class ShownQuery;
class TimelineWindow;
struct ArtistHit;
struct QueryAnswer;

// What the main window offers beside its specified controls for correcting the lists: following a
// result line, a context menu on result lines, selector entries and Find's hits (from the mouse,
// the Menu key or Shift+F10), editing and removing one record, undo and redo of the window's
// changes, copying, finding any artist, the timeline, exporting and printing, and each new answer
// told to a screen reader. Each command is one action, which the menu bar shows too. Every change goes through the
// lists' locked, atomic writes, then the window shows the same query again; every failure reaches the one error report.
class ArtistActions final : public QObject
{
    Q_OBJECT

public:
    // Each command's one action: the menu bar, the context menus and the keys share it.
    enum class Command {
        ShowContemporaries,
        EditArtist,
        RemoveArtist,
        Copy,
        CopyAllResults,
        OpenListsFolder,
        Timeline,
        FindArtist,
        Undo,
        Redo,
        ImportList,
        ExportChart,
        Print,
        PrintPreview,
    };
    static constexpr int CommandCount = int(Command::PrintPreview) + 1;

    explicit ArtistActions(AnswerWindow &window);
    ~ArtistActions() override;

    QAction *action(Command command) const { return m_commands[std::size_t(command)]; }
    // View's switch for a category the timeline shows: the open timeline's, or the next one's.
    QAction *categoryAction(ArtistCategory category) const
    {
        return m_categoryActions[std::size_t(categoryIndex(category))];
    }
    // What File ▸ Import List… asks: the dialog, or for tests what it would have imported.
    using ImportOpener = std::function<std::optional<ImportedList>(QWidget *parent, ArtistCategory suggested)>;
    void setImportOpener(ImportOpener open);
    TimelineWindow *timeline() const;

    // Runs a print job: the print dialog or the preview. Tests set one that prints at once.
    using PrintRunner = std::function<void(QWidget *parent, const QString &documentName,
                                           const std::function<bool(QPagedPaintDevice &)> &job, bool preview)>;
    void setPrintRunner(PrintRunner run);

    // What the window tells: one list of an answer, a new answer shown, or the window cleared.
    void listShown(ArtistCategory category, const QueryAnswer &answer);
    void answerShown(const QueryAnswer &answer);
    void windowCleared();

    QUndoStack *undoStack() const { return m_undo; }
    // A change made elsewhere in the window (the add-artist dialog), as a step to undo.
    void recordChange(const QString &text, std::vector<ListChange> changes, ArtistMove move = {});

    // For tests: answers the removal question instead of asking.
    void setConfirmation(std::function<bool(const QString &question)> confirm) { m_confirm = std::move(confirm); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One record the user pointed at: its category and its whole line.
    struct Target
    {
        ArtistCategory category;
        QByteArray line;
    };

    // Where the user points: a row of a result list, of a selector or of Find's hits.
    enum class Place { Results, Selector, Found };
    struct Pointed
    {
        ArtistCategory category;
        int row;
        Place place;
    };

    QAction *makeAction(Command command, const QString &text, const QKeySequence &key, void (ArtistActions::*slot)());
    void createFileActions();
    void createCategoryActions();
    void updateCategoryActions();
    void updateRecordActions();
    void updateAnswerActions();
    void focusChanged(QWidget *now);
    void watch(ArtistCategory category);
    void watchMenuKeys(QWidget *source);
    void showMenu(QWidget *source, const QPoint &at, bool fromKeyboard);
    void addRecordEntries(QMenu &menu, Place place, bool enabled);
    void activateFirstEntry();
    static void reportFocusBack(QWidget *source);
    QPoint keyboardMenuPosition(QWidget *source) const;
    ArtistSelector *selectorOf(const QWidget *widget) const;
    std::optional<Pointed> pointed() const;
    std::optional<Pointed> pointedIn(const QWidget *widget) const;
    Target target(const Pointed &at) const;
    QWidget *dialogParent() const;

    void showContemporaries();
    void editArtist();
    void removeArtist();
    void copy();
    void copyAllResults();
    void openListsFolder();
    void findArtist();
    void showFound(const ArtistHit &hit);
    void focusShownFromFind();
    void showTimeline();
    TimelineWindow *openTimeline();
    void importList();
    void exportChart();
    void print();
    void printPreview();
    bool timelineInFront() const;
    void startPrint(bool preview);
    void follow(ArtistCategory category, int row);
    void showArtist(ArtistCategory category, QByteArrayView name);
    void afterUndoStep(const QString &note, const ArtistMove &move, const std::vector<ArtistCategory> &changed);
    void afterChange(const ArtistMove &move, const std::vector<ArtistCategory> &changed);
    void announce(const QueryAnswer &answer);

    AnswerWindow *m_window;
    QUndoStack *m_undo;
    ShownQuery *m_shown;
    Announcer *m_announcer;
    FindIndex *m_findIndex;
    QPointer<FindArtistForm> m_find;
    QPointer<TimelineWindow> m_timeline;
    // One menu for every context menu, made once: Qt keeps each command's accessible object with
    // the first menu that showed it, so a menu made anew for each opening made every later
    // opening's commands invalid objects that screen readers could not reach.
    QMenu *m_menu;
    QTimer *m_menuShown; // the first turn of the event loop with the menu up
    QWidget *m_menuSource = nullptr;
    std::optional<Target> m_shownFromFind; // to put the focus on when Find closes
    QString m_lastAnswer; // as told to a screen reader
    std::function<bool(const QString &)> m_confirm;
    // The last control that had the focus: what the menu bar's commands act on while the bar
    // or one of its menus holds the keyboard.
    QPointer<QWidget> m_focused;
    std::array<QAction *, CommandCount> m_commands{};
    std::array<QAction *, CategoryCount> m_categoryActions{};
    std::array<bool, CategoryCount> m_timelineCategories{true, true, true, true, true, true};
    ImportOpener m_openImport;
    PrintRunner m_printRunner;
    bool m_closing = false;
    std::vector<QAction *> m_recordActions; // what to do with the record pointed at
    std::vector<QAction *> m_listActions; // what to do with all lists
};
