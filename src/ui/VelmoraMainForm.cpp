// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraMainForm.h"

#include "AboutForm.h"
#include "AccessibleFactory.h"
#include "AddArtistForm.h"
#include "ArtistActions.h"
#include "ArtistSelector.h"
#include "FormBuilder.h"
#include "ListFile.h"
#include "ListFileError.h"
#include "MainMenuBar.h"
#include "MainWindowAccessibility.h"
#include "NameList.h"
#include "RecordFormat.h"
#include "ResultListModel.h"
#include "ShowModalForm.h"
#include "TwoThreads.h"
#include "VelmoraApplication.h"
#include "VelmoraBookLinksForm.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <exception>

namespace {

constexpr QSize ClientSize(632, 566);

// One list as read: its names, or why it could not be read.
struct LoadedNames
{
    NameList names;
    std::exception_ptr failure;
};

std::array<LoadedNames, CategoryCount> loadAllNames()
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

} // namespace

TfContemporaries::TfContemporaries(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_showAddPerson([this] { showAddPersonForm(); })
    , m_showBooksLink([] { ShowModalForm<TfBooksLink>(); })
{
    // Before anything asks a screen reader's questions about the window or its controls.
    presentAsWindow(this);
    installMainWindowAccessibility();
    setObjectName(QStringLiteral("fContemporaries"));
    setWindowTitle(tr("\"Velmora\" by Tamsorel (\"Jovrek\" Orvan Telmis)"));
    setFont(tahoma(11));
    // The controls keep their places in the client area; the menu bar above it makes the
    // window taller, or goes to the desktop's global menu and takes no room.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setFixedSize(ClientSize);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
    createControls();
    createColumns();
    setTabOrder();
    m_actions = new ArtistActions(*this);
    connect(this, &TfContemporaries::listShown, m_actions, &ArtistActions::listShown);
    connect(this, &TfContemporaries::answerShown, m_actions, &ArtistActions::answerShown);
    connect(this, &TfContemporaries::cleared, m_actions, &ArtistActions::windowCleared);
    createMenuBar();
    layout->activate();
    resize(layout->sizeHint());

    centreOnScreen(this);
}

TfContemporaries::~TfContemporaries()
{
    // The commands follow the focus and ask the window about its controls: they go before the
    // controls do.
    delete m_actions;
}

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
            if (loaded[i].failure)
                std::rethrow_exception(loaded[i].failure);
            LoadComboBox(AllCategories[i], std::move(loaded[i].names));
        } catch (const ListFileError &error) {
            failures.append(VelmoraApplication::withFullStop(error.message()));
            details.append(error.details());
        }
    }
    if (!failures.isEmpty())
        throw ListFileError(failures.join(u'\n'), details.join(u'\n'));
}

void TfContemporaries::LoadComboBox(ArtistCategory category, NameList names)
{
    selector(category)->setNames(std::move(names));
}

void TfContemporaries::ResetControls(const QWidget *keep)
{
    if (keep != edtYear)
        edtYear->clear();
    m_answer = {};
    Q_EMIT cleared();
    for (const CategoryColumn &column : m_columns) {
        if (column.selector != keep)
            column.selector->clearSelection();
        column.model->clear();
    }
}

ContemporariesQuery::ListReady TfContemporaries::showEachList()
{
    return [this](ArtistCategory category, const QueryAnswer &answer) {
        results(category)->show(answer, category);
        Q_EMIT listShown(category, answer);
    };
}

void TfContemporaries::answerComplete(const QueryAnswer &answer)
{
    for (const ArtistCategory category : AllCategories) {
        if (const std::optional<ListFileError> &failure = answer.failure(category))
            throw *failure;
    }
    m_answer = answer;
    Q_EMIT answerShown(m_answer);
}

void TfContemporaries::selectorChanged(ArtistCategory category)
{
    ArtistSelector *changed = selector(category);
    if (changed->currentIndex() < 0)
        return;
    ResetControls(changed);
    answerComplete(m_query.artistAnswer(category, changed->selectedNameBytes(), showEachList()));
}

bool TfContemporaries::chooseArtist(ArtistCategory category, QByteArrayView name)
{
    if (!selector(category)->selectName(name))
        return false;
    selectorChanged(category);
    return true;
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
    answerComplete(m_query.yearAnswer(yearValue(edtYear->text().toUtf8()), showEachList()));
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
        LoadComboBox(category, LoadNames(category));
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
