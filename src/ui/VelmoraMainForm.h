#pragma once

#include "ArtistCategory.h"
#include "Contemporaries.h"
#include "ResultListModel.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>

class ArtistSelector;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The main window. The data flows one way: a user change in a selector, or the year box losing
// the focus or "Show for Year", clears the window (ResetControls) and runs a query of the core,
// whose hits fill the six result lists. Nothing is kept between events but what the controls show.
class TfContemporaries final : public QWidget
{
    Q_OBJECT

public:
    explicit TfContemporaries(QWidget *parent = nullptr);
    ~TfContemporaries() override;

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
    // Whether a key typed into the year box is discarded (IsYearKey).
    bool edtYearKeyPress(const QKeyEvent *event);
    void btnAddPersonClick();
    void btnThisAppRoxClick();

    ArtistSelector *selector(ArtistCategory category) const;
    QListView *resultList(ArtistCategory category) const;
    ResultListModel *results(ArtistCategory category) const;

    // What opens the two other windows; tests replace them.
    std::function<void()> showAddPerson;
    std::function<void()> showBooksLink;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PrepareMainWindow();
    void LoadAllComboBoxes();
    void LoadComboBox(ArtistCategory category);
    void ResetControls(const QString &keepName);
    void ShowForYear();
    void selectorChanged(ArtistCategory category);
    // Runs ShowContemporaries and shows its hits, also those found before a failure.
    void showContemporaries(ResultListModel::Query kind, YearSpan span);

    void createControls();
    void setTabOrder();

    // Controls, in the window's declared order.
    ArtistSelector *cmbxAuthors;
    ArtistSelector *cmbxPoets;
    ArtistSelector *cmbxPlaywrights;
    ArtistSelector *cmbxMusicians;
    ArtistSelector *cmbxPainters;
    ArtistSelector *cmbxPhotographers;
    QListView *lstbxAuthors;
    QListView *lstbxPoets;
    QListView *lstbxPlaywrights;
    QListView *lstbxMusicians;
    QListView *lstbxPainters;
    QListView *lstbxPhotographers;
    QLabel *lblBibleWriter;
    QLabel *lblProphet;
    QLabel *lblApostle;
    QLabel *lblJudge;
    QLabel *lblKing;
    QLabel *lblPriest;
    QLineEdit *edtYear;
    QLabel *Label1;
    QFrame *Bevel1;
    QPushButton *btnAddPerson;
    QLabel *Label2;
    QPushButton *btnCheckYear;
    QLabel *Label3;
    QPushButton *btnThisAppRox;

    std::array<ResultListModel *, CategoryCount> m_results{};
    bool m_shownBefore = false;
};
