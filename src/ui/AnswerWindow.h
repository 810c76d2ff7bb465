// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <vector>

class ArtistSelector;
class QWidget;
class ResultListModel;
class ResultListView;
struct QueryAnswer;

// What the main window's commands (ArtistActions, ShownQuery) ask of the main window: its
// controls, the answer it shows, and the queries it runs as a user would run them. The window is
// all they know of it.
class AnswerWindow
{
public:
    // The window itself: the parent of menus and dialogs, and where its shortcuts live.
    virtual QWidget *widget() = 0;
    virtual ArtistSelector *selector(ArtistCategory category) const = 0;
    virtual ResultListView *resultList(ArtistCategory category) const = 0;
    virtual ResultListModel *results(ArtistCategory category) const = 0;
    // What the result lists show; no query while the window is empty.
    virtual const QueryAnswer &answer() const = 0;

    virtual QString yearText() const = 0;
    // A year query for a text put into the year box, as "Show for Year" runs it.
    virtual void showYear(const QString &text) = 0;
    // Chooses the artist as a user choosing them in their selector: the selector shows them and
    // their query runs. False when the selector holds no such name.
    virtual bool chooseArtist(ArtistCategory category, QByteArrayView name) = 0;
    // Reloads the selectors of the lists the window changed itself and clears the window; the
    // other selectors stay as they are.
    virtual void reloadLists(const std::vector<ArtistCategory> &changed) = 0;

protected:
    AnswerWindow() = default;
    ~AnswerWindow() = default;
    AnswerWindow(const AnswerWindow &) = delete;
    AnswerWindow &operator=(const AnswerWindow &) = delete;
};
