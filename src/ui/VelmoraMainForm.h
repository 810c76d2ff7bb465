// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnswerWindow.h"
#include "ArtistCategory.h"
#include "Contemporaries.h"
#include "QueryAnswer.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <vector>

class ArtistActions;
class MainMenuBar;
class NameList;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The main window. The data flows one way: a user change in a selector, or the year box losing
// the focus or "Show for Year", clears the window (ResetControls) and asks the query, whose
// answer the six result lists show one category after the other. Kept from one event to the
// next: the query, whose buffers and answer room serve the next query, so that a big answer
// takes no fresh memory; the answer shown, which the timeline draws, the screen reader hears and
// a change to the lists asks again; and, in its actions, the undo stack of the window's changes.
class TfContemporaries final : public QWidget, public AnswerWindow
{
    Q_OBJECT

public:
    explicit TfContemporaries(QWidget *parent = nullptr);
    ~TfContemporaries() override;

    QWidget *widget() override { return this; }
    ArtistSelector *selector(ArtistCategory category) const override { return column(category).selector; }
    ResultListView *resultList(ArtistCategory category) const override { return column(category).results; }
    ResultListModel *results(ArtistCategory category) const override { return column(category).model; }
    const QueryAnswer &answer() const override { return m_answer; }

    // Reloads every selector from its list and clears the window, as after the add-artist dialog.
    void reloadLists();
    void reloadLists(const std::vector<ArtistCategory> &changed) override;
    QString yearText() const override;
    void showYear(const QString &text) override;
    bool chooseArtist(ArtistCategory category, QByteArrayView name) override;
    ArtistActions *actions() const { return m_actions; }
    MainMenuBar *menuBar() const { return m_menuBar; }
    // What holds the controls below the menu bar, each at its place.
    QWidget *clientArea() const { return m_client; }
    // What opens the two other windows, for tests to replace.
    void setFormOpeners(std::function<void()> addPerson, std::function<void()> booksLink);

Q_SIGNALS:
    // A result list shows its category's hits of an answer the query is still making.
    void listShown(ArtistCategory category, const QueryAnswer &answer);
    // The result lists show a new answer: once for each query that could read every list.
    void answerShown(const QueryAnswer &answer);
    // The window was cleared. Whoever holds a copy of the last answer lets go of it, so that the
    // query can write the next one into its room.
    void cleared();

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
    void LoadAllComboBoxes();
    void LoadComboBox(ArtistCategory category, NameList names);
    // Clears the year box and every selector but the control to keep, and all result lists.
    void ResetControls(const QWidget *keep);
    void ShowForYear();
    void selectorChanged(ArtistCategory category);
    // Shows each list as soon as the query has it, while the later ones are still scanned: in
    // category order, so that a list that could not be read leaves the lists before it filled.
    ContemporariesQuery::ListReady showEachList();
    // Raises the failure of the first list that could not be read; else the answer is shown.
    void answerComplete(const QueryAnswer &answer);

    void createControls();
    void createColumns();
    void setTabOrder();
    void createMenuBar();
    void showHandbook();
    void showAbout();
    const CategoryColumn &column(ArtistCategory category) const
    {
        return m_columns[std::size_t(categoryIndex(category))];
    }

    QWidget *m_client = nullptr;
    MainMenuBar *m_menuBar = nullptr;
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
    QueryAnswer m_answer;
    ArtistActions *m_actions = nullptr;
    std::function<void()> m_showAddPerson;
    std::function<void()> m_showBooksLink;
    bool m_shownBefore = false;
};
