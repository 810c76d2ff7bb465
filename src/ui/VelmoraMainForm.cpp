// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraMainForm.h"

#include "AboutForm.h"
#include "AddArtistForm.h"
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "CategoryTexts.h"
#include "FormBuilder.h"
#include "ListFile.h"
#include "ListFileError.h"
#include "PaletteTones.h"
#include "RecordFormat.h"
#include "ResultListView.h"
#include "ShowModalForm.h"
#include "VelmoraApplication.h"
#include "VelmoraBookLinksForm.h"
#include "YearKeyFilter.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

constexpr QSize ClientSize(632, 566);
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

constexpr std::array<ColumnDesign, CategoryCount> Columns = {{
    {"lblBibleWriter", "cmbxAuthors", "lstbxAuthors", {16, 81}, {16, 100, 190, 21}, {16, 126, 190, 188}},
    {"lblProphet", "cmbxPoets", "lstbxPoets", {219, 81}, {219, 100, 190, 21}, {219, 127, 190, 188}},
    {"lblApostle", "cmbxPlaywrights", "lstbxPlaywrights", {425, 81}, {425, 100, 190, 21}, {425, 127, 190, 188}},
    {"lblJudge", "cmbxMusicians", "lstbxMusicians", {17, 320}, {16, 339, 190, 21}, {16, 366, 190, 192}},
    {"lblKing", "cmbxPainters", "lstbxPainters", {219, 320}, {219, 339, 190, 21}, {219, 366, 190, 189}},
    {"lblPriest", "cmbxPhotographers", "lstbxPhotographers", {429, 320}, {425, 339, 190, 21}, {425, 366, 190, 189}},
}};

} // namespace

TfContemporaries::TfContemporaries(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_showAddPerson([this] { showAddPersonForm(); })
    , m_showBooksLink([] { ShowModalForm<TfBooksLink>(); })
{
    setObjectName(QStringLiteral("fContemporaries"));
    setWindowTitle(tr("\"Velmora\" by Tamsorel (\"Jovrek\" Orvan Telmis)"));
    setFont(tahoma(11));
    resize(ClientSize);
    createControls();
    createColumns();
    setTabOrder();
    createShortcuts();
    m_actions = new ArtistActions(this);

    centreOnScreen(this);
}

TfContemporaries::~TfContemporaries() = default;

void TfContemporaries::setFormOpeners(std::function<void()> addPerson, std::function<void()> booksLink)
{
    m_showAddPerson = std::move(addPerson);
    m_showBooksLink = std::move(booksLink);
}

void TfContemporaries::createControls()
{
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(220, 8, 190, 67);

    Label2 = makeLabel(this, "Label2",
                       tr("Select an artist from one of the drop-down lists OR enter a year and click "
                          "the \"Show for Year\" button"),
                       {17, 10});
    setTextTone(Label2, Navy);
    Label2->setWordWrap(true);
    Label2->setFixedSize(197, 65);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = makeLabel(this, "Label1", tr("Year"), {229, 17});
    edtYear = new QLineEdit(this);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    edtYear->setGeometry(229, 34, 60, 21);
    edtYear->setMaxLength(YearLength);
    edtYear->setAccessibleName(Label1->text());
    edtYear->installEventFilter(new YearKeyFilter(edtYear));
    edtYear->installEventFilter(this);
    Label1->setBuddy(edtYear);

    btnCheckYear = makeButton(this, "btnCheckYear", tr("&Show for Year"), {304, 32, 100, 25},
                              QStringLiteral(":/pictures/show-year.svg"));
    Label3 = makeLabel(this, "Label3", tr("Add Your Own:"), {425, 12});
    setTextTone(Label3, Navy);
    btnAddPerson = makeButton(this, "btnAddPerson", tr("&Add an Artist"), {517, 9, 108, 25},
                              QStringLiteral(":/pictures/add-artist.svg"));
    btnThisAppRox = makeButton(this, "btnThisAppRox", tr("This app rox like a hurricane!"), {444, 48, 180, 25},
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

        column.heading = makeLabel(this, design.headingName, caption, design.heading);

        column.selector = new ArtistSelector(this);
        column.selector->setObjectName(QLatin1StringView(design.selectorName));
        column.selector->setGeometry(design.selector);
        column.selector->setAccessibleName(caption);
        connect(column.selector, &ArtistSelector::userChanged, this, ChangeHandlers[i]);
        column.heading->setBuddy(column.selector);

        column.results = new ResultListView(this);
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
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    order.front()->setFocus(Qt::OtherFocusReason);
}

void TfContemporaries::createShortcuts()
{
    // Beside the design's controls: Ctrl+Q closes the window as its close box does, F1 tells
    // about the program.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    auto *about = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(about, &QShortcut::activated, this, &TfContemporaries::showAbout);
}

void TfContemporaries::showAbout()
{
    ShowModalForm<TfAbout>();
}

void TfContemporaries::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !std::exchange(m_shownBefore, true))
        FormShow();
}

void TfContemporaries::FormShow()
{
    PrepareMainWindow();
}

void TfContemporaries::PrepareMainWindow()
{
    // The size is frozen before the lists are read, so a list that cannot be read leaves the
    // window complete.
    setFixedSize(size());
    LoadAllComboBoxes();
}

void TfContemporaries::LoadAllComboBoxes()
{
    // One list that cannot be read leaves only its own selector empty; its failure and any
    // other go together into the one report.
    QStringList failures;
    QStringList details;
    for (const ArtistCategory category : AllCategories) {
        try {
            LoadComboBox(category);
        } catch (const ListFileError &error) {
            failures.append(VelmoraApplication::withFullStop(error.message()));
            details.append(error.details());
        }
    }
    if (!failures.isEmpty())
        throw ListFileError(failures.join(u'\n'), details.join(u'\n'));
}

void TfContemporaries::LoadComboBox(ArtistCategory category)
{
    // The old entries go first, so a failing load leaves the selector empty.
    ArtistSelector *target = selector(category);
    target->setNames(NameList());
    target->setNames(LoadNames(category));
}

void TfContemporaries::ResetControls(const QWidget *keep)
{
    if (keep != edtYear)
        edtYear->clear();
    for (const CategoryColumn &column : m_columns) {
        if (column.selector != keep)
            column.selector->clearSelection();
        column.model->clear();
    }
    m_answer = {};
    Q_EMIT answerShown();
}

void TfContemporaries::showContemporaries(ResultListModel::Query kind, YearSpan span, ArtistCategory category,
                                          QByteArrayView name)
{
    // Category by category, so a failing list leaves the lists before it filled.
    ResultLists found;
    for (const ArtistCategory each : AllCategories) {
        ResultListModel *model = results(each);
        model->setQuery(kind, span);
        ResultList &hits = found[std::size_t(categoryIndex(each))];
        m_query.fill(each, span, hits);
        model->append(hits);
    }
    m_answer = kind == ResultListModel::Query::Artist ? artistTimelineAnswer(category, name, span, found)
                                                      : yearTimelineAnswer(span.toYear, found);
    Q_EMIT answerShown();
}

void TfContemporaries::selectorChanged(ArtistCategory category)
{
    ArtistSelector *changed = selector(category);
    if (changed->currentIndex() < 0)
        return;
    ResetControls(changed);
    // ShowForArtist in its two steps, so the result lists know the span for their hints.
    const QByteArrayView name = changed->selectedNameBytes();
    showContemporaries(ResultListModel::Query::Artist, m_query.artistSpan(category, name), category, name);
}

void TfContemporaries::cmbxAuthorsChange()
{
    selectorChanged(ArtistCategory::Authors);
}
void TfContemporaries::cmbxPoetsChange()
{
    selectorChanged(ArtistCategory::Poets);
}
void TfContemporaries::cmbxPlaywrightsChange()
{
    selectorChanged(ArtistCategory::Playwrights);
}
void TfContemporaries::cmbxMusiciansChange()
{
    selectorChanged(ArtistCategory::Musicians);
}
void TfContemporaries::cmbxPaintersChange()
{
    selectorChanged(ArtistCategory::Painters);
}
void TfContemporaries::cmbxPhotographersChange()
{
    selectorChanged(ArtistCategory::Photographers);
}

void TfContemporaries::ShowForYear()
{
    ResetControls(edtYear);
    const qint32 year = yearValue(edtYear->text().toUtf8());
    showContemporaries(ResultListModel::Query::Year, {year, year});
}

void TfContemporaries::edtYearExit()
{
    ShowForYear();
}

void TfContemporaries::btnCheckYearClick()
{
    ShowForYear();
}

// The add-artist dialog, with each insert it makes a step that Ctrl+Z undoes.
void TfContemporaries::showAddPersonForm()
{
    TfAddPerson form;
    connect(&form, &TfAddPerson::recordInserted, m_actions, [this](const QString &name, const ListChange &change) {
        m_actions->recordChange(tr("Add %1").arg(name), {change});
    });
    form.exec();
}

void TfContemporaries::reloadLists()
{
    LoadAllComboBoxes();
    ResetControls(nullptr);
}

void TfContemporaries::btnAddPersonClick()
{
    m_showAddPerson();
    LoadAllComboBoxes();
    ResetControls(nullptr);
}

void TfContemporaries::btnThisAppRoxClick()
{
    m_showBooksLink();
}

bool TfContemporaries::eventFilter(QObject *watched, QEvent *event)
{
    // Only a move to another control of this window counts as leaving the year box, not a switch
    // to another program or a popup such as the context menu.
    if (watched == edtYear && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const QWidget *next = QApplication::focusWidget();
            if (next && next != edtYear && next->window() == this)
                edtYearExit();
        }
    }
    return QWidget::eventFilter(watched, event);
}
