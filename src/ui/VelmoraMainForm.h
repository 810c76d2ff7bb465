// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"
#include "Contemporaries.h"
#include "NameList.h"
#include "ResultListModel.h"
#include "TimelineAnswer.h"

#include <QtWidgets/QWidget>

#include <array>
#include <exception>
#include <functional>
#include <vector>

class ArtistActions;
class ArtistSelector;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultListView;

// The main window. The data flows one way: a user change in a selector, or the year box losing
// the focus or "Show for Year", clears the window (ResetControls) and runs the query, whose hits
// fill the six result lists one category after the other. Nothing is kept between events but
// what the controls show.
class TfContemporaries final : public QWidget
{
    Q_OBJECT

public:
    explicit TfContemporaries(QWidget *parent = nullptr);
    ~TfContemporaries() override;

    ArtistSelector *selector(ArtistCategory category) const { return column(category).selector; }
    ResultListView *resultList(ArtistCategory category) const { return column(category).results; }
    ResultListModel *results(ArtistCategory category) const { return column(category).model; }

    // Reloads every selector from its list and clears the window, as after the add-artist dialog.
    void reloadLists();
    // The same for the lists the window changed itself: the other selectors stay as they are.
    void reloadLists(const std::vector<ArtistCategory> &changed);
    // The year box's text, and a year query for a text put there, as "Show for Year" runs it.
    QString yearText() const;
    void showYear(const QString &text);
    ArtistActions *actions() const { return m_actions; }
    // What the result lists show, for the timeline: the query and its six lists of hits.
    const TimelineAnswer &answer() const { return m_answer; }

Q_SIGNALS:
    // The result lists changed: a query ran or the window was cleared.
    void answerShown();

public:
    // What opens the two other windows, for tests to replace.
    void setFormOpeners(std::function<void()> addPerson, std::function<void()> booksLink);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One category's column: its heading, selector and result list.
    struct CategoryColumn
    {
        QLabel *heading = nullptr;
        ArtistSelector *selector = nullptr;
        ResultListView *results = nullptr;
        ResultListModel *model = nullptr;
    };

    // Event handlers
    void FormShow();
    void cmbxAuthorsChange();
    void cmbxPoetsChange();
    void cmbxPlaywrightsChange();
    void cmbxMusiciansChange();
    void cmbxPaintersChange();
    void cmbxPhotographersChange();
    void edtYearExit();
    void btnCheckYearClick();
    void btnAddPersonClick();
    void btnThisAppRoxClick();

    void showAddPersonForm();
    void PrepareMainWindow();
    // One list as read: its names, or why it could not be read.
    struct LoadedNames
    {
        NameList names;
        std::exception_ptr failure;
    };

    void LoadAllComboBoxes();
    static std::array<LoadedNames, CategoryCount> loadAllNames();
    void LoadComboBox(ArtistCategory category, LoadedNames &loaded);
    // Clears the year box and every selector but the control to keep, and all result lists.
    void ResetControls(const QWidget *keep);
    void ShowForYear();
    void selectorChanged(ArtistCategory category);
    void showContemporaries(ResultListModel::Query kind, YearSpan span, ArtistCategory category = {},
                            QByteArrayView name = {});

    void createControls();
    void createColumns();
    void setTabOrder();
    void createShortcuts();
    void showAbout();
    const CategoryColumn &column(ArtistCategory category) const
    {
        return m_columns[std::size_t(categoryIndex(category))];
    }

    std::array<CategoryColumn, CategoryCount> m_columns;
    QLineEdit *edtYear = nullptr;
    QLabel *Label1 = nullptr;
    QFrame *Bevel1 = nullptr;
    QPushButton *btnAddPerson = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *btnCheckYear = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *btnThisAppRox = nullptr;

    ContemporariesQuery m_query;
    ArtistActions *m_actions = nullptr;
    TimelineAnswer m_answer;
    std::function<void()> m_showAddPerson;
    std::function<void()> m_showBooksLink;
    bool m_shownBefore = false;
};
