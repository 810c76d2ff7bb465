// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu's commands: the timeline, and which categories it shows, before it opens too.
#include "ArtistActions.h"

#include "AnswerWindow.h"
#include "TimelineView.h"
#include "TimelineWindow.h"

#include <QtGui/QAction>

void ArtistActions::showTimeline()
{
    TimelineWindow *timeline = openTimeline();
    timeline->show();
    timeline->raise();
    timeline->activateWindow();
}

TimelineWindow *ArtistActions::timeline() const
{
    return m_timeline;
}

TimelineWindow *ArtistActions::openTimeline()
{
    if (!m_timeline) {
        m_timeline = new TimelineWindow(m_window->widget());
        // It shows what View's switches chose before it opened, and they follow its own.
        for (const ArtistCategory category : AllCategories)
            m_timeline->view()->setCategoryEnabled(category, m_timelineCategories[std::size_t(categoryIndex(category))]);
        connect(m_timeline->view(), &TimelineView::categoriesChanged, this, &ArtistActions::updateCategoryActions);
        // Ctrl+P there prints the timeline.
        m_timeline->addAction(action(Command::Print));
    }
    m_timeline->setAnswer(m_window->answer());
    updateCategoryActions();
    return m_timeline;
}

void ArtistActions::createCategoryActions()
{
    //: View's switches of the categories the timeline shows; accelerators distinct within View
    const std::array<QString, CategoryCount> texts = {tr("&Authors"), tr("P&oets"),   tr("P&laywrights"),
                                                      tr("&Musicians"), tr("Pa&inters"), tr("P&hotographers")};
    for (const ArtistCategory category : AllCategories) {
        const std::size_t i = std::size_t(categoryIndex(category));
        auto *action = new QAction(texts[i], this);
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::triggered, this, [this, i, category](bool on) {
            m_timelineCategories[i] = on;
            if (m_timeline)
                m_timeline->view()->setCategoryEnabled(category, on);
        });
        m_categoryActions[i] = action;
    }
}

void ArtistActions::updateCategoryActions()
{
    if (!m_timeline)
        return;
    for (const ArtistCategory category : AllCategories) {
        const std::size_t i = std::size_t(categoryIndex(category));
        m_timelineCategories[i] = m_timeline->view()->model().isEnabled(category);
        m_categoryActions[i]->setChecked(m_timelineCategories[i]);
    }
}
