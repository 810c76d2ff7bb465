// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "ListChange.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>
#include <optional>
#include <vector>

class FindArtistForm;
class QAction;
class QMenu;
class QPoint;
class QUndoStack;
class QWidget;
class TfContemporaries;
class TimelineWindow;
struct ArtistHit;

// What the main window offers beside its specified controls for correcting the lists: following a
// result line, a context menu on result lines and selector entries, editing and removing one
// record, undo and redo of the window's changes, copying, finding any artist, the timeline. Every change goes
// through the lists' locked, atomic writes; every failure reaches the one error report.
class ArtistActions final : public QObject
{
    Q_OBJECT

public:
    explicit ArtistActions(TfContemporaries *window);
    ~ArtistActions() override;

    QUndoStack *undoStack() const { return m_undo; }
    // A change made elsewhere in the window (the add-artist dialog), as a step to undo.
    void recordChange(const QString &text, std::vector<ListChange> changes);

    // For tests: answers the removal question instead of asking.
    void setConfirmation(std::function<bool(const QString &question)> confirm) { m_confirm = std::move(confirm); }

private:
    // One record the user pointed at: its category and its whole line.
    struct Target
    {
        ArtistCategory category;
        QByteArray line;
    };

    // Where the user points: a row of a result list or of a selector.
    struct Pointed
    {
        ArtistCategory category;
        int row;
        bool inResults;
    };

    QAction *makeAction(const QString &text, const QKeySequence &key, void (ArtistActions::*slot)());
    void watch(ArtistCategory category);
    void showMenu(QWidget *source, const QPoint &at);
    std::optional<Pointed> pointed() const;
    std::optional<Pointed> pointedIn(const QWidget *widget) const;
    Target target(const Pointed &at) const;

    void showContemporaries();
    void editArtist();
    void removeArtist();
    void copy();
    void copyAllResults();
    void openListsFolder();
    void findArtist();
    void showTimeline();
    void follow(ArtistCategory category, int row);
    void showArtist(ArtistCategory category, QByteArrayView name);
    void afterChange(const QString &note);

    TfContemporaries *m_window;
    QUndoStack *m_undo;
    QPointer<FindArtistForm> m_find;
    QPointer<TimelineWindow> m_timeline;
    QWidget *m_menuSource = nullptr;
    std::function<bool(const QString &)> m_confirm;
    std::vector<QAction *> m_recordActions; // what to do with the record pointed at
    std::vector<QAction *> m_listActions; // what to do with all lists
};
