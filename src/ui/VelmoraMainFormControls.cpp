// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: where each sits, its caption, its name and its place in the tab order.
#include "VelmoraMainForm.h"

#include "ArtistCategory.h"
#include "ArtistSelector.h"
#include "FormBuilder.h"
#include "HandbookWindow.h"
#include "MainMenuBar.h"
#include "PaletteTones.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "YearKeyFilter.h"

#include <QtGui/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

namespace {

// Builds the main window's widgets at fixed pixel places and connects them to the window's
// handlers. A table with one entry per category drives the columns of selectors and result lists,
// while the year box, the labels and the buttons above them are placed one by one. Both steps
// store their widgets in members of the window, and the tab order is built from those members, so
// it has to come after them.
constexpr int ScrollWidth = 200;
constexpr int ItemHeight = 13;
constexpr int YearLength = 4;

// The controls of one column, named as the window's design names them, and where they sit:
// two rows of three columns, in category order.
struct ColumnDesign
{
    const char *headingName;
    const char *selectorName;
    const char *resultListName;
    QPoint heading;
    QRect selector;
    QRect results;
};

// The index here is categoryIndex of the category, and m_columns and the change handlers use the
// same one, so the entries must keep that order. A left-out entry still compiles: it becomes null
// names and empty rectangles. The first column ends at x 16 + 190 = 206, 13 pixels before the
// second.
constexpr std::array<ColumnDesign, CategoryCount> Columns = {{
    {"lblBibleWriter", "cmbxAuthors", "lstbxAuthors", {16, 81}, {16, 100, 190, 21}, {16, 126, 190, 188}},
    {"lblProphet", "cmbxPoets", "lstbxPoets", {219, 81}, {219, 100, 190, 21}, {219, 127, 190, 188}},
    {"lblApostle", "cmbxPlaywrights", "lstbxPlaywrights", {425, 81}, {425, 100, 190, 21}, {425, 127, 190, 188}},
    {"lblJudge", "cmbxMusicians", "lstbxMusicians", {17, 320}, {16, 339, 190, 21}, {16, 366, 190, 192}},
    {"lblKing", "cmbxPainters", "lstbxPainters", {219, 320}, {219, 339, 190, 21}, {219, 366, 190, 189}},
    {"lblPriest", "cmbxPhotographers", "lstbxPhotographers", {429, 320}, {425, 339, 190, 21}, {425, 366, 190, 189}},
}};

} // namespace
void TfContemporaries::createControls()
{
    Bevel1 = new QFrame(m_client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(220, 8, 190, 67);
    // A screen reader lists the frame among the controls: it says what the frame holds.
    Bevel1->setAccessibleName(tr("Year query"));

    //: Room: 197 × 65 pixels, four lines of 13-pixel text wrapped at blanks. Quote the year button as it reads
    Label2 = makeLabel(m_client, "Label2",
                       tr("Select an artist from one of the drop-down lists OR enter a year and click "
                          "the \"Show for Year\" button"),
                       {17, 10});
    setTextTone(Label2, Navy);
    Label2->setWordWrap(true);
    Label2->setFixedSize(197, 65);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: Above the year box. Room: 179 pixels
    Label1 = makeLabel(m_client, "Label1", tr("Year"), {229, 17});
    edtYear = new QLineEdit(m_client);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    edtYear->setGeometry(229, 34, 60, 21);
    edtYear->setMaxLength(YearLength);
    edtYear->setAccessibleName(Label1->text());
    edtYear->installEventFilter(new YearKeyFilter(edtYear));
    edtYear->installEventFilter(this);
    Label1->setBuddy(edtYear);

    //: A button beside its picture. Room: 78 pixels
    btnCheckYear = makeButton(m_client, "btnCheckYear", tr("&Show for Year"), {304, 32, 100, 25},
                              QStringLiteral(":/pictures/show-year.svg"));
    //: Room: 92 pixels, up to the Add an Artist button
    Label3 = makeLabel(m_client, "Label3", tr("Add Your Own:"), {425, 12});
    setTextTone(Label3, Navy);
    //: A button beside its picture. Room: 86 pixels
    btnAddPerson = makeButton(m_client, "btnAddPerson", tr("&Add an Artist"), {517, 9, 108, 25},
                              QStringLiteral(":/pictures/add-artist.svg"));
    //: A playful boast that opens the author's books-link window; a button beside its picture. Room: 158 pixels
    btnThisAppRox = makeButton(m_client, "btnThisAppRox", tr("This app rox like a hurricane!"), {444, 48, 180, 25},
                               QStringLiteral(":/pictures/jewel.svg"));
    connect(btnCheckYear, &QPushButton::clicked, this, &TfContemporaries::btnCheckYearClick);
    connect(btnAddPerson, &QPushButton::clicked, this, &TfContemporaries::btnAddPersonClick);
    connect(btnThisAppRox, &QPushButton::clicked, this, &TfContemporaries::btnThisAppRoxClick);
}

void TfContemporaries::createColumns()
{
    using Handler = void (TfContemporaries::*)();
    constexpr std::array<Handler, CategoryCount> ChangeHandlers = {
        &TfContemporaries::cmbxAuthorsChange,     &TfContemporaries::cmbxPoetsChange,
        &TfContemporaries::cmbxPlaywrightsChange, &TfContemporaries::cmbxMusiciansChange,
        &TfContemporaries::cmbxPaintersChange,    &TfContemporaries::cmbxPhotographersChange,
    };
    for (const ArtistCategory category : AllCategories) {
        const std::size_t i = std::size_t(categoryIndex(category));
        const ColumnDesign &design = Columns[i];
        const QString caption = categoryHeading(category);
        CategoryColumn &column = m_columns[i];

        column.heading = makeLabel(m_client, design.headingName, caption, design.heading);

        column.selector = new ArtistSelector(m_client);
        column.selector->setObjectName(QLatin1StringView(design.selectorName));
        column.selector->setGeometry(design.selector);
        column.selector->setAccessibleName(caption);
        connect(column.selector, &ArtistSelector::userChanged, this, ChangeHandlers[i]);
        column.heading->setBuddy(column.selector);

        column.results = new ResultListView(m_client);
        column.results->setObjectName(QLatin1StringView(design.resultListName));
        column.results->setGeometry(design.results);
        column.results->setAccessibleName(tr("%1 results").arg(caption));
        column.model = new ResultListModel(this);
        column.results->setResultModel(column.model, ScrollWidth, ItemHeight);
    }
}

void TfContemporaries::setTabOrder()
{
    std::vector<QWidget *> order;
    for (const CategoryColumn &column : m_columns)
        order.push_back(column.selector);
    for (const CategoryColumn &column : m_columns)
        order.push_back(column.results);
    order.insert(order.end(), {edtYear, btnAddPerson, btnCheckYear, btnThisAppRox});
    // The qualified name is needed because this member function hides QWidget's static one.
    // Sixteen widgets give fifteen links, from each widget to the one after it.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    order.front()->setFocus(Qt::OtherFocusReason);
}

void TfContemporaries::createMenuBar()
{
    // Beside the design's controls: Quit closes the window as its close box does, the handbook
    // leads on to About too.
    const auto add = [this](const QString &text, const QKeySequence &key, auto slot) {
        auto *action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    QAction *quit = add(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    quit->setMenuRole(QAction::QuitRole);
    QAction *handbook = add(tr("Velmora &Handbook"), QKeySequence(Qt::Key_F1), [this] { showHandbook(); });
    QAction *about = add(tr("&About Velmora"), {}, [this] { showAbout(); });
    about->setMenuRole(QAction::AboutRole);
    m_menuBar = new MainMenuBar(*m_actions, {quit, handbook, about}, this);
    layout()->setMenuBar(m_menuBar);
}

void TfContemporaries::showHandbook()
{
    connect(HandbookWindow::showFor(this), &HandbookWindow::aboutRequested, this, &TfContemporaries::showAbout,
            Qt::UniqueConnection);
}
