#include "VelmoraMainForm.h"

#include "AddArtistForm.h"
#include "ArtistSelector.h"
#include "FormUtils.h"
#include "ListFile.h"
#include "ResultListModel.h"
#include "ResultListView.h"
#include "VelmoraBookLinksForm.h"
#include "VelmoraUtils.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

namespace {

constexpr QSize ClientSize(632, 566);
constexpr int ScrollWidth = 200;
constexpr int ItemHeight = 13;

using Handler = void (TfContemporaries::*)();
constexpr Handler ChangeHandlers[] = {
    &TfContemporaries::cmbxAuthorsChange,     &TfContemporaries::cmbxPoetsChange,
    &TfContemporaries::cmbxPlaywrightsChange, &TfContemporaries::cmbxMusiciansChange,
    &TfContemporaries::cmbxPaintersChange,    &TfContemporaries::cmbxPhotographersChange,
};

struct ColumnGeometry
{
    QPoint heading;
    QRect selector;
    QRect results;
};

// Two rows of three columns, in category order.
constexpr std::array<ColumnGeometry, CategoryCount> Columns = {{
    {{16, 81}, {16, 100, 190, 21}, {16, 126, 190, 188}},
    {{219, 81}, {219, 100, 190, 21}, {219, 127, 190, 188}},
    {{425, 81}, {425, 100, 190, 21}, {425, 127, 190, 188}},
    {{17, 320}, {16, 339, 190, 21}, {16, 366, 190, 192}},
    {{219, 320}, {219, 339, 190, 21}, {219, 366, 190, 189}},
    {{429, 320}, {425, 339, 190, 21}, {425, 366, 190, 189}},
}};

} // namespace

TfContemporaries::TfContemporaries(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , showAddPerson([] { ShowModalForm<TfAddPerson>(); })
    , showBooksLink([] { ShowModalForm<TfBooksLink>(); })
{
    setObjectName(QStringLiteral("fContemporaries"));
    setWindowTitle(QStringLiteral("\"Velmora\" by Tamsorel (\"Jovrek\" Orvan Telmis)"));
    setFont(tahoma(11));
    resize(ClientSize);
    createControls();
    setTabOrder();

    centreOnScreen(this);
}

TfContemporaries::~TfContemporaries() = default;

void TfContemporaries::createControls()
{
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(220, 8, 190, 67);

    Label2 = makeLabel(this, "Label2",
                       QStringLiteral("Select an artist from one of the drop-down lists OR enter a year and click "
                                      "the \"Show for Year\" button"),
                       {17, 10});
    setTextColour(Label2, Navy);
    Label2->setWordWrap(true);
    Label2->setFixedSize(197, 65);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Year"), {229, 17});
    edtYear = new QLineEdit(this);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    edtYear->setGeometry(229, 34, 60, 21);
    edtYear->setMaxLength(4);
    edtYear->setAccessibleName(QStringLiteral("Year"));
    edtYear->installEventFilter(this);
    Label1->setBuddy(edtYear);

    btnCheckYear = makeButton(this, "btnCheckYear", QStringLiteral("&Show for Year"), {304, 32, 100, 25},
                              QStringLiteral(":/pictures/show-year.xpm"));
    Label3 = makeLabel(this, "Label3", QStringLiteral("Add Your Own:"), {425, 12});
    setTextColour(Label3, Navy);
    btnAddPerson = makeButton(this, "btnAddPerson", QStringLiteral("&Add an Artist"), {517, 9, 108, 25},
                              QStringLiteral(":/pictures/add-artist.xpm"));
    btnThisAppRox = makeButton(this, "btnThisAppRox", QStringLiteral("This app rox like a hurricane!"),
                               {444, 48, 180, 25}, QStringLiteral(":/pictures/jewel.xpm"));
    connect(btnCheckYear, &QPushButton::clicked, this, &TfContemporaries::btnCheckYearClick);
    connect(btnAddPerson, &QPushButton::clicked, this, &TfContemporaries::btnAddPersonClick);
    connect(btnThisAppRox, &QPushButton::clicked, this, &TfContemporaries::btnThisAppRoxClick);

    ArtistSelector **selectors[]
        = {&cmbxAuthors, &cmbxPoets, &cmbxPlaywrights, &cmbxMusicians, &cmbxPainters, &cmbxPhotographers};
    QListView **lists[]
        = {&lstbxAuthors, &lstbxPoets, &lstbxPlaywrights, &lstbxMusicians, &lstbxPainters, &lstbxPhotographers};
    QLabel **headings[] = {&lblBibleWriter, &lblProphet, &lblApostle, &lblJudge, &lblKing, &lblPriest};
    for (const ArtistCategory category : AllCategories) {
        const std::size_t i = std::size_t(categoryIndex(category));
        const CategoryInfo &info = categoryInfo(category);
        const QString caption = QLatin1StringView(info.caption);

        *headings[i] = makeLabel(this, info.headingName, caption, Columns[i].heading);

        auto *selector = new ArtistSelector(this);
        selector->setObjectName(QLatin1StringView(info.selectorName));
        selector->setGeometry(Columns[i].selector);
        selector->setAccessibleName(caption);
        connect(selector, &ArtistSelector::userChanged, this, ChangeHandlers[i]);
        *selectors[i] = selector;
        (*headings[i])->setBuddy(selector);

        auto *list = new ResultListView(this);
        list->setObjectName(QLatin1StringView(info.resultListName));
        list->setGeometry(Columns[i].results);
        list->setAccessibleName(caption + QStringLiteral(" results"));
        m_results[i] = new ResultListModel(list->font(), ScrollWidth, ItemHeight, this);
        list->setResultModel(m_results[i]);
        *lists[i] = list;
    }
}

void TfContemporaries::setTabOrder()
{
    const QWidget *order[]
        = {cmbxAuthors,  cmbxPoets,    cmbxPlaywrights,  cmbxMusicians,  cmbxPainters,  cmbxPhotographers,
           lstbxAuthors, lstbxPoets,   lstbxPlaywrights, lstbxMusicians, lstbxPainters, lstbxPhotographers,
           edtYear,      btnAddPerson, btnCheckYear,     btnThisAppRox};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
    cmbxAuthors->setFocus(Qt::OtherFocusReason);
}

ArtistSelector *TfContemporaries::selector(ArtistCategory category) const
{
    return findChild<ArtistSelector *>(QLatin1StringView(categoryInfo(category).selectorName));
}

QListView *TfContemporaries::resultList(ArtistCategory category) const
{
    return findChild<QListView *>(QLatin1StringView(categoryInfo(category).resultListName));
}

ResultListModel *TfContemporaries::results(ArtistCategory category) const
{
    return m_results[std::size_t(categoryIndex(category))];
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
    LoadAllComboBoxes();
    for (const ArtistCategory category : AllCategories)
        resultList(category)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFixedSize(size());
}

void TfContemporaries::LoadAllComboBoxes()
{
    for (const ArtistCategory category : AllCategories)
        LoadComboBox(category);
}

void TfContemporaries::LoadComboBox(ArtistCategory category)
{
    // The old entries go first, so a failing load leaves the selector empty.
    ArtistSelector *target = selector(category);
    target->setNames(NameList());
    target->setNames(LoadNames(category));
}

void TfContemporaries::ResetControls(const QString &keepName)
{
    if (keepName != u"edtYear")
        edtYear->clear();
    for (ArtistSelector *control : findChildren<ArtistSelector *>()) {
        if (control->objectName() != keepName)
            control->clearSelection();
    }
    for (ResultListModel *model : m_results)
        model->clear();
}

void TfContemporaries::showContemporaries(ResultListModel::Query kind, YearSpan span)
{
    for (ResultListModel *model : m_results)
        model->setQuery(kind, span);
    ResultLists found;
    const auto show = qScopeGuard([&] {
        for (std::size_t i = 0; i < found.size(); ++i)
            m_results[i]->append(found[i]);
    });
    ShowContemporaries(span, found);
}

void TfContemporaries::selectorChanged(ArtistCategory category)
{
    ArtistSelector *changed = selector(category);
    if (changed->currentIndex() < 0)
        return;
    ResetControls(changed->objectName());
    // ShowForArtist in its two steps, so the result lists know the span for their hints.
    showContemporaries(ResultListModel::Query::Artist, ArtistSpan(category, changed->selectedNameBytes()));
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
    ResetControls(QStringLiteral("edtYear"));
    const qint32 year = YearValue(toView(edtYear->text().toUtf8()));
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

bool TfContemporaries::edtYearKeyPress(const QKeyEvent *event)
{
    return DiscardsYearKey(event);
}

void TfContemporaries::btnAddPersonClick()
{
    showAddPerson();
    LoadAllComboBoxes();
    ResetControls(QString());
}

void TfContemporaries::btnThisAppRoxClick()
{
    showBooksLink();
}

bool TfContemporaries::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtYear) {
        if (event->type() == QEvent::KeyPress && edtYearKeyPress(static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::FocusOut) {
            // Only a move to another control of this window counts, not a switch to another
            // program or a popup such as the context menu.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const QWidget *next = QApplication::focusWidget();
                if (next && next != edtYear && next->window() == this)
                    edtYearExit();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
