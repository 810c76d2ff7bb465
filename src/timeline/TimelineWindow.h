// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QueryAnswer.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QScrollBar;
class TimelineView;

// The timeline of a query's answer, in a window of its own beside the main window (not modal).
// The main window hands it each new answer while it is open; export writes every shown row over
// the years in view as PNG, SVG or PDF. A filter box above the chart narrows its rows (Ctrl+F, Esc
// clears it); years before AD 1 may be shown as "630 BC", a choice remembered between runs.
class TimelineWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineWindow(QWidget *parent = nullptr);
    ~TimelineWindow() override;

    // Asks for the file to export to; an empty name cancels. Tests set one that answers at once.
    using SaveFileChooser = std::function<QString(QWidget *parent, const QString &suggestedName)>;
    static void setSaveFileChooser(SaveFileChooser chooser);

    TimelineView *view() const { return m_view; }
    QLineEdit *filterBox() const { return m_filter; }

    // Where the choice of years BC is remembered, beside the window's place.
    static bool yearsBCSetting();
    static void setYearsBCSetting(bool on);

public Q_SLOTS:
    // The main window's answer as it opens and after each query; no query once the main window
    // is cleared, so that it holds no copy of the last answer.
    void setAnswer(const QueryAnswer &answer);
    // One list of the answer to come, its rows made ahead (ChartModel::prepareList()).
    void prepareList(ArtistCategory category, const ResultList &hits);
    // Asks for a file name, then exports; a failure is shown in the window's status line.
    void exportPicture();

public:
    // Every row at the years in view; PNG at twice the screen's scale, PDF on the locale's
    // paper; the format from the name's extension.
    bool exportTo(const QString &fileName, QString *error = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateScrollBars();
    void addActions();
    void updateCategoryActions();
    void showStatus(const QString &text);

    TimelineView *m_view;
    QLineEdit *m_filter;
    QLabel *m_status;
    QScrollBar *m_across;
    QScrollBar *m_down;
    bool m_placed = false;
    std::array<QAction *, CategoryCount> m_categoryActions{};
};
