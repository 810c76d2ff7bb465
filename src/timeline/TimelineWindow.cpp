// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimelineWindow.h"

#include "ChartExport.h"
#include "ChartHint.h"
#include "TimelineView.h"
#include "WindowPlacement.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtGui/QHideEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

namespace {

constexpr QSize DefaultSize(960, 600);
constexpr qreal PngScale = 2; // times the screen's own scale
constexpr qreal MaxPngSide = 16384; // device pixels
const QString PlacementKey = QStringLiteral("Timeline");
const QString YearsBCKey = QStringLiteral("Timeline/yearsBC");

// Where the file dialog opens: the pictures folder, or home when there is none.
QString pictureFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString askForFile(QWidget *parent, const QString &suggestedName)
{
    return QFileDialog::getSaveFileName(
        parent, TimelineWindow::tr("Export Timeline"), suggestedName,
        TimelineWindow::tr("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
}

TimelineWindow::SaveFileChooser &saveFileChooser()
{
    static TimelineWindow::SaveFileChooser chooser = askForFile;
    return chooser;
}

} // namespace

TimelineWindow::TimelineWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(new TimelineView(this))
    , m_filter(new QLineEdit(this))
    , m_status(new QLabel(this))
    , m_across(new QScrollBar(Qt::Horizontal, this))
    , m_down(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("timelineWindow"));
    setWindowTitle(tr("Timeline"));
    m_status->setObjectName(QStringLiteral("timelineStatus"));
    m_across->setObjectName(QStringLiteral("timelineYearsScrollBar"));
    m_down->setObjectName(QStringLiteral("timelineRowsScrollBar"));
    m_across->setAccessibleName(tr("Years"));
    m_down->setAccessibleName(tr("Artists"));
    m_filter->setObjectName(QStringLiteral("timelineFilter"));
    m_filter->setAccessibleName(tr("Filter"));
    m_filter->setAccessibleDescription(tr("Words of names, tag:word, place:word; quotes keep blanks"));
    //: The timeline's filter box while it is empty
    m_filter->setPlaceholderText(tr("Filter: names, tag:baroque, place:Leipzig"));
    m_filter->setClearButtonEnabled(true);
    m_filter->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, m_view, &TimelineView::setFilter);
    // The chart's own keys move the view: the bars are for the mouse and need no focus.
    m_across->setFocusPolicy(Qt::NoFocus);
    m_down->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_filter, 0, 0, 1, 2);
    layout->addWidget(m_view, 1, 0);
    layout->addWidget(m_down, 1, 1);
    layout->addWidget(m_across, 2, 0);
    layout->addWidget(m_status, 3, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
    m_status->hide();
    resize(DefaultSize);
    addActions();
    connect(m_view, &TimelineView::categoriesChanged, this, &TimelineWindow::updateCategoryActions);
    connect(m_view, &TimelineView::viewportChanged, this, &TimelineWindow::updateScrollBars);
    // Only the user moves a bar: the view's own moves set them with their signals blocked.
    const auto scrolled = [this] { m_view->scrollTo(QPoint(m_across->value(), m_down->value())); };
    connect(m_across, &QScrollBar::valueChanged, this, scrolled);
    connect(m_down, &QScrollBar::valueChanged, this, scrolled);
    setFocusProxy(m_view);
    setTabOrder(m_view, m_filter);
    updateScrollBars();
}

bool TimelineWindow::yearsBCSetting()
{
    return WindowPlacement::settings()->value(YearsBCKey, false).toBool();
}

void TimelineWindow::setYearsBCSetting(bool on)
{
    WindowPlacement::settings()->setValue(YearsBCKey, on);
}

bool TimelineWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Esc in the box clears it, or with nothing in it goes back to the chart, before the
    // window's Esc closes it.
    if (watched == m_filter && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                if (m_filter->text().isEmpty())
                    m_view->setFocus(Qt::ShortcutFocusReason);
                else
                    m_filter->clear();
            }
            return event->type() == QEvent::KeyPress;
        }
    }
    return QWidget::eventFilter(watched, event);
}

TimelineWindow::~TimelineWindow()
{
    // Closing the program takes the window along without hiding it first.
    if (m_placed && isVisible())
        WindowPlacement::save(this, PlacementKey, true);
}

void TimelineWindow::showEvent(QShowEvent *event)
{
    if (!m_placed) {
        m_placed = true;
        if (!WindowPlacement::restore(this, PlacementKey, true) && parentWidget())
            WindowPlacement::placeBeside(this, parentWidget()->window());
    }
    QWidget::showEvent(event);
}

void TimelineWindow::hideEvent(QHideEvent *event)
{
    if (m_placed && !event->spontaneous())
        WindowPlacement::save(this, PlacementKey, true);
    QWidget::hideEvent(event);
}

void TimelineWindow::updateScrollBars()
{
    const TimelineScroll scroll = m_view->scroll();
    const auto follow = [](QScrollBar *bar, const ScrollBarState &state) {
        const QSignalBlocker quiet(bar);
        bar->setRange(0, state.maximum);
        bar->setPageStep(qMax(1, state.pageStep));
        bar->setSingleStep(qMax(1, state.pageStep / 10));
        bar->setValue(state.value);
    };
    follow(m_across, scroll.across);
    follow(m_down, scroll.down);
    m_down->setVisible(scroll.down.maximum > 0);
}

void TimelineWindow::setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = chooser ? std::move(chooser) : SaveFileChooser(askForFile);
}

void TimelineWindow::addActions()
{
    const auto add = [this](const QString &text, const QKeySequence &keys, auto slot) {
        auto *action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        m_view->addAction(action);
        return action;
    };
    add(tr("&Export Picture…"), QKeySequence::Save, [this] { exportPicture(); });
    auto *close = new QAction(tr("&Close Window"), this);
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        if (!closeKeys.contains(keys))
            closeKeys.append(keys);
    }
    close->setShortcuts(closeKeys);
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    add(tr("&Fit Everything"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { m_view->fitAll(); });
    add(tr("Zoom &In"), QKeySequence::ZoomIn, [this] { m_view->zoomBy(TimelineView::ZoomStep); });
    add(tr("Zoom &Out"), QKeySequence::ZoomOut, [this] { m_view->zoomBy(1 / TimelineView::ZoomStep); });
    auto *filter = new QAction(tr("Filter Ro&ws\u2026"), this);
    filter->setShortcut(QKeySequence::Find);
    filter->setShortcutContext(Qt::WindowShortcut);
    connect(filter, &QAction::triggered, this, [this] {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        m_filter->selectAll();
    });
    m_view->addAction(filter);
    // On the window too, so the key works while the box has the focus.
    addAction(filter);
    //: A checkable entry of the timeline's menu: show -630 as "630 BC"
    QAction *yearsBC = add(tr("Years Before AD 1 as &BC"), QKeySequence(), [this](bool on) {
        m_view->setYearsBC(on);
        setYearsBCSetting(on);
    });
    yearsBC->setObjectName(QStringLiteral("timelineYearsBC"));
    yearsBC->setCheckable(true);
    const bool yearsBCShown = yearsBCSetting();
    yearsBC->setChecked(yearsBCShown);
    m_view->setYearsBC(yearsBCShown);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    m_view->addAction(separator);
    for (const ArtistCategory category : AllCategories) {
        auto *action
            = add(QString(), QKeySequence(), [this, category](bool on) { m_view->setCategoryEnabled(category, on); });
        action->setCheckable(true);
        m_categoryActions[std::size_t(categoryIndex(category))] = action;
    }
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    updateCategoryActions();
}

void TimelineWindow::updateCategoryActions()
{
    for (const ArtistCategory category : AllCategories) {
        QAction *action = m_categoryActions[std::size_t(categoryIndex(category))];
        action->setText(ChartHint::legendText(m_view->model(), category));
        action->setChecked(m_view->model().isEnabled(category));
    }
}

void TimelineWindow::prepareList(ArtistCategory category, const ResultList &hits)
{
    m_view->prepareList(category, hits);
}

void TimelineWindow::setAnswer(const QueryAnswer &answer)
{
    m_view->setAnswer(answer);
    const bool hasQuery = answer.kind != QueryKind::None;
    setWindowTitle(hasQuery ? tr("Timeline – %1").arg(ChartHint::title(m_view->model())) : tr("Timeline"));
    updateCategoryActions();
}

bool TimelineWindow::exportTo(const QString &fileName, QString *error)
{
    const ChartModel &model = m_view->model();
    const QSizeF size = wholeChartSize(model, m_view->width());
    const ChartViewport viewport
        = wholeChartViewport(model, size, m_view->viewport().fromYear, m_view->viewport().toYear);
    // A tall chart in fewer pixels rather than one no viewer opens.
    const qreal scale = qMin(PngScale * devicePixelRatioF(), MaxPngSide / qMax(size.width(), size.height()));
    return exportChart(model, viewport, size, fileName, scale, error, paperFor(QLocale()));
}

void TimelineWindow::exportPicture()
{
    const QString suggested = suggestedChartName(m_view->model()) + QStringLiteral(".png");
    const QString fileName = saveFileChooser()(this, QDir(pictureFolder()).filePath(suggested));
    if (fileName.isEmpty())
        return;
    QString error;
    if (exportTo(fileName, &error))
        showStatus(tr("Saved %1").arg(QDir::toNativeSeparators(fileName)));
    else
        showStatus(tr("Not saved: %1").arg(error));
}

void TimelineWindow::showStatus(const QString &text)
{
    // Selectable, and so focusable, only once it says something: a screen reader lists a focusable
    // control without a name.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setText(text);
    m_status->show();
}
