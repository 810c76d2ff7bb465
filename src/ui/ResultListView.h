#pragma once

#include <QtWidgets/QListView>

class ResultListModel;

// A result list. Its horizontal scroll range covers the model's scrolling width, never less than
// the minimum, even while the list is empty, so the scroll bar is always there.
class ResultListView final : public QListView
{
public:
    explicit ResultListView(QWidget *parent = nullptr);
    void setResultModel(ResultListModel *model);

protected:
    void updateGeometries() override;

private:
    ResultListModel *m_model = nullptr;
};
