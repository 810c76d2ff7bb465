// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartViewport.h"
#include "TimelineScroll.h"

#include <QtCore/QFutureWatcher>
#include <QtWidgets/QWidget>

#include <atomic>
#include <memory>
#include <optional>

// The chart on screen. The mouse moves a year cursor and shows a bar's hint; Ctrl+wheel and
// +/- zoom around the pointer, dragging and the wheel pan. From the keyboard alone, Left/Right
// move the cursor's year, Up/Down/Page keys/Home/End the selected bar, and the selected bar's
// hint is the accessible description. What the keys reach is told to screen readers as it
// changes (spokenChanged()).
class TimelineView final : public QWidget
{
    Q_OBJECT

public:
    explicit TimelineView(QWidget *parent = nullptr);
    ~TimelineView() override;

    static constexpr double ZoomStep = 1.25; // one wheel notch or one key press

    // Keeps the categories switched off, the filter and the years' style across queries, and the
    // view's zoom only as fitted anew. The records' details are read on another thread and drawn
    // once there (detailsRead()).
    void setAnswer(const QueryAnswer &answer);
    void prepareList(ArtistCategory category, const ResultList &hits) { m_model.prepareList(category, hits); }
    void setFilter(const QString &text);
    void setYearsBC(bool on);
    const ChartModel &model() const { return m_model; }
    const ChartViewport &viewport() const { return m_viewport; }
    std::optional<qint64> cursorYear() const { return m_cursorYear; }
    // The selected bar's row in the model's rows(), or -1.
    int selectedRow() const { return m_selectedRow; }
    QString selectedHint() const;
    // What a screen reader says of the place the keys reached: the selected bar's hint, or the
    // cursor's year and how many were alive then; empty before any query.
    QString spokenText() const;
    // The selected bar on the screen, in the view's coordinates; empty when none is shown.
    QRect spokenArea() const;
    ChartLayout chartLayout() const;

    void zoomBy(double factor);
    void fitAll();
    // The viewport as scroll bars, and moved by them.
    TimelineScroll scroll() const;
    void scrollTo(QPoint values);
    void setCategoryEnabled(ArtistCategory category, bool enabled);
    void setCursorYear(qint64 year);
    void selectShown(int shownIndex);

Q_SIGNALS:
    void categoriesChanged();
    // The details of the answer's records are in the model.
    void detailsRead();
    void viewportChanged();
    // The keys, a click, a new answer or a category switched on or off changed spokenText();
    // the mouse pointer moving the cursor does not count.
    void spokenChanged();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    ChartOptions chartOptions() const;
    QSizeF plotSize() const;
    QPointF plotAnchor() const;
    void setViewport(const ChartViewport &viewport);
    void keepCursorInView();
    void click(QPointF position);
    void showHint(const QPoint &position, const QPoint &globalPosition);
    void updateDescription();
    void takeDetails();
    // Stops a reading under way and waits the little it takes to let go of its answer: the query
    // writes the next answer into the same room only once no copy of the last one is left.
    void stopReading();
    // After the shown rows changed: the selection only if still shown, the view within bounds.
    void afterShownChanged();

    ChartModel m_model;
    QFutureWatcher<AnswerDetails> m_details;
    std::shared_ptr<std::atomic<bool>> m_stopReading;
    ChartViewport m_viewport;
    std::optional<qint64> m_cursorYear;
    int m_selectedRow = -1;
    std::optional<QPointF> m_pressPosition;
    ChartViewport m_pressViewport;
    bool m_dragging = false;
};
