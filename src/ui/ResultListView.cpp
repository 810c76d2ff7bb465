#include "ResultListView.h"

#include "ResultListModel.h"

#include <QtWidgets/QScrollBar>

ResultListView::ResultListView(QWidget *parent)
    : QListView(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ResultListView::setResultModel(ResultListModel *model)
{
    m_model = model;
    setModel(model);
}

void ResultListView::updateGeometries()
{
    QListView::updateGeometries();
    if (m_model) {
        QScrollBar *bar = horizontalScrollBar();
        bar->setRange(0, qMax(0, m_model->scrollWidth() - viewport()->width()));
        bar->setPageStep(viewport()->width());
    }
}
