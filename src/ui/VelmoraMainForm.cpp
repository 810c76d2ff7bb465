// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraMainForm.h"

#include "AboutForm.h"
#include "AddArtistForm.h"
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "FormBuilder.h"
#include "ListFile.h"
#include "ListFileError.h"
#include "MainWindowAccessibility.h"
#include "RecordFormat.h"
#include "ShowModalForm.h"
#include "TwoThreads.h"
#include "VelmoraApplication.h"
#include "VelmoraBookLinksForm.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <exception>

namespace {

constexpr QSize ClientSize(632, 566);

} // namespace

TfContemporaries::TfContemporaries(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_showAddPerson([this] { showAddPersonForm(); })
    , m_showBooksLink([] { ShowModalForm<TfBooksLink>(); })
{
    installMainWindowAccessibility();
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
    // other go together into the one report, in category order.
    for (const CategoryColumn &column : m_columns)
        column.selector->setNames(NameList()); // the old entries go first
    std::array<LoadedNames, CategoryCount> loaded = loadAllNames();
    QStringList failures;
    QStringList details;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        try {
            LoadComboBox(AllCategories[i], loaded[i]);
        } catch (const ListFileError &error) {
            failures.append(VelmoraApplication::withFullStop(error.message()));
            details.append(error.details());
        }
    }
    if (!failures.isEmpty())
        throw ListFileError(failures.join(u'\n'), details.join(u'\n'));
}

std::array<TfContemporaries::LoadedNames, CategoryCount> TfContemporaries::loadAllNames()
{
    // Most of a big list's reading is the kernel handing out fresh memory: two threads take the
    // lists in turn, so a second processor shares that work.
    std::array<LoadedNames, CategoryCount> loaded;
    shareOutOnTwoThreads(loaded.size(), [&](std::size_t, std::size_t index) {
        try {
            loaded[index].names = LoadNames(AllCategories[index]);
        } catch (...) {
            loaded[index].failure = std::current_exception();
        }
    });
    return loaded;
}

void TfContemporaries::LoadComboBox(ArtistCategory category, LoadedNames &loaded)
{
    if (loaded.failure)
        std::rethrow_exception(loaded.failure);
    selector(category)->setNames(std::move(loaded.names));
}

void TfContemporaries::ResetControls(const QWidget *keep)
{
    if (keep != edtYear)
        edtYear->clear();
    // The answer first, and the timeline's copy of it: while they share the result lists,
    // clearing the lists would give up their room.
    m_answer = {};
    Q_EMIT answerShown();
    for (const CategoryColumn &column : m_columns) {
        if (column.selector != keep)
            column.selector->clearSelection();
        column.model->clear();
    }
}

void TfContemporaries::showContemporaries(ResultListModel::Query kind, YearSpan span, ArtistCategory category,
                                          QByteArrayView name)
{
    // The hits are written into the room of the lines shown last, then moved into the lists.
    ResultLists found;
    for (const ArtistCategory each : AllCategories)
        found[std::size_t(categoryIndex(each))] = results(each)->takeRoom();
    const QueryFailures failures = m_query.fillAll(span, found);
    // Shares the lists with the window's, so it is made before they move there.
    TimelineAnswer answer = kind == ResultListModel::Query::Artist
        ? artistTimelineAnswer(category, name, span, found)
        : yearTimelineAnswer(span.toYear, found);
    // Shown category by category, so a failing list leaves the lists before it filled.
    for (const ArtistCategory each : AllCategories) {
        const std::size_t index = std::size_t(categoryIndex(each));
        ResultListModel *model = results(each);
        model->setQuery(kind, span);
        if (failures[index])
            throw *failures[index];
        model->append(std::move(found[index]));
    }
    m_answer = std::move(answer);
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

void TfContemporaries::reloadLists(const std::vector<ArtistCategory> &changed)
{
    for (const ArtistCategory category : changed) {
        selector(category)->setNames(NameList()); // a list that cannot be read leaves it empty
        LoadedNames loaded{LoadNames(category), {}};
        LoadComboBox(category, loaded);
    }
    ResetControls(nullptr);
}

QString TfContemporaries::yearText() const
{
    return edtYear->text();
}

void TfContemporaries::showYear(const QString &text)
{
    edtYear->setText(text);
    ShowForYear();
}

void TfContemporaries::btnAddPersonClick()
{
    m_showAddPerson();
    reloadLists();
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
