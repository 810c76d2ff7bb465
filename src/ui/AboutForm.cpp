// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutForm.h"

#include "FormBuilder.h"
#include "LinkLabel.h"
#include "PaletteTones.h"
#include "VelmoraBuildSettings.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int TitlePixelSize = 20;
constexpr int TextPixelSize = 13;

} // namespace

TfAbout::TfAbout()
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_listFolder(QDir::current().absolutePath())
{
    setObjectName(QStringLiteral("fAbout"));
    setWindowTitle(tr("About Velmora"));
    setFont(tahoma(TextPixelSize));
    auto *layout = new QVBoxLayout(this);

    auto *name = new QLabel(QStringLiteral("Velmora"), this);
    name->setObjectName(QStringLiteral("lblName"));
    QFont titleFont = tahoma(TitlePixelSize);
    titleFont.setBold(true);
    name->setFont(titleFont);
    setTextTone(name, Navy);
    layout->addWidget(name);

    // The facts a user may want to copy are Tab stops too: a screen reader reads a dialog's
    // sentences when it opens, but not a short text such as a version or a folder.
    enum Reach { MouseOnly, Keyboard };
    const auto addText = [&](const char *objectName, const QString &text, Reach reach) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1StringView(objectName));
        label->setWordWrap(true);
        if (reach == Keyboard) {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            label->setFocusPolicy(Qt::StrongFocus);
        } else {
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        layout->addWidget(label);
        return label;
    };
    addText("lblVersion", tr("Version %1").arg(QStringLiteral(VELMORA_VERSION)), Keyboard);
    addText("lblPurpose",
            tr("Which artists lived at the same time as a chosen artist, or were alive in a chosen year."), MouseOnly);
    addText("lblLicence", tr("Licence: %1").arg(QStringLiteral(VELMORA_LICENCE)), Keyboard);
    addText("lblFolderCaption", tr("The artist lists are in this folder:"), MouseOnly);
    addText("lblFolder", QDir::toNativeSeparators(m_listFolder), Keyboard);
    auto *openFolder = new QPushButton(tr("&Open Folder"), this);
    openFolder->setObjectName(QStringLiteral("btnOpenFolder"));
    openFolder->setAutoDefault(false);
    connect(openFolder, &QPushButton::clicked, this, &TfAbout::openListFolder);
    layout->addWidget(openFolder, 0, Qt::AlignLeft);

    layout->addWidget(
        makeLink("lblBooksLink", QStringLiteral(VELMORA_BOOKSTORE_URL), QStringLiteral(VELMORA_BOOKSTORE_URL)));
    layout->addWidget(makeLink("lblEmail", QStringLiteral("mailto:" VELMORA_AUTHOR_EMAIL),
                               tr("The Programmer Formerly Known as Jovrek Orvan")));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen(this);
}

TfAbout::~TfAbout() = default;

LinkLabel *TfAbout::makeLink(const char *name, const QString &address, const QString &caption)
{
    auto *link = new LinkLabel(address, caption, this);
    link->setObjectName(QLatin1StringView(name));
    setTextTone(link, Navy, QPalette::Link);
    connect(link, &QLabel::linkActivated, this, [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
    return link;
}

void TfAbout::openListFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_listFolder));
}
