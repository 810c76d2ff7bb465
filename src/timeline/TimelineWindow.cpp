// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimelineWindow.h"

#include "ChartExport.h"
#include "ChartHint.h"
#include "TimelineView.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr QSize DefaultSize(960, 600);
constexpr qreal PngScale = 2; // times the screen's own scale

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
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("timelineWindow"));
    setWindowTitle(tr("Timeline"));
    m_status->setObjectName(QStringLiteral("timelineStatus"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
    m_status->hide();
    resize(DefaultSize);
    addActions();
    connect(m_view, &TimelineView::categoriesChanged, this, &TimelineWindow::updateCategoryActions);
    setFocusProxy(m_view);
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
    add(tr("&Fit Everything"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { m_view->fitAll(); });
    add(tr("Zoom &In"), QKeySequence::ZoomIn, [this] { m_view->zoomBy(TimelineView::ZoomStep); });
    add(tr("Zoom &Out"), QKeySequence::ZoomOut, [this] { m_view->zoomBy(1 / TimelineView::ZoomStep); });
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

void TimelineWindow::setAnswer(const QueryAnswer &answer)
{
    m_view->setAnswer(answer);
    const bool hasQuery = answer.kind != QueryKind::None;
    setWindowTitle(hasQuery ? tr("Timeline – %1").arg(ChartHint::title(m_view->model())) : tr("Timeline"));
    updateCategoryActions();
}

bool TimelineWindow::exportTo(const QString &fileName, QString *error)
{
    const qreal scale = PngScale * devicePixelRatioF();
    return exportChart(m_view->model(), m_view->viewport(), m_view->size(), fileName, scale, error);
}

void TimelineWindow::exportPicture()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString fileName = saveFileChooser()(this, QDir(folder).filePath(tr("timeline.png")));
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
