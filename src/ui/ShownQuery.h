// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistMove.h"
#include "QueryAnswer.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <optional>
#include <vector>

class AnswerWindow;

// The query the window shows, kept so that a change to the lists (an edit, a removal, their undo
// and redo) can reload the selectors and show the same query again, updated, instead of leaving
// the window empty. An artist who was edited stays chosen under the new name and category. One
// who was removed leaves the window empty, as no selector holds them any more; they are still
// remembered, so undoing the removal shows their contemporaries again.
class ShownQuery final : public QObject
{
public:
    explicit ShownQuery(AnswerWindow &window);

    // What the window shows: the query of its new answer, or nothing once it is cleared.
    void remember(const QueryAnswer &answer);
    void forget();

    bool showsQuery() const { return m_kind != QueryKind::None; }
    // Reloads the changed lists and shows the query again, the chosen artist following the move.
    // The focused result list keeps its current line, or the line in its place.
    void showAgain(const ArtistMove &move, const std::vector<ArtistCategory> &changed);

private:
    AnswerWindow &m_window;
    QueryKind m_kind = QueryKind::None;
    QString m_year;
    std::optional<ArtistKey> m_artist;
    bool m_showing = false;
};
