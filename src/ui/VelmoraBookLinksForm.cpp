// SPDX-License-Identifier: GPL-3.0-or-later
#include "VelmoraBookLinksForm.h"

#include "FormBuilder.h"
#include "PaletteTones.h"
#include "VelmoraBuildSettings.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>

namespace {

QLabel *makeLink(QWidget *parent, const char *name, const QString &caption, QPoint at)
{
    QLabel *link = makeLabel(parent, name, caption, at, 16);
    QFont font(QStringLiteral("Bookman Old Style"));
    font.setPixelSize(16);
    font.setUnderline(true);
    link->setFont(font);
    link->adjustSize();
    setTextTone(link, Navy);
    return link;
}

QLabel *makeHeading(QWidget *parent, const char *name, const QString &caption, QPoint at)
{
    QLabel *heading = makeLabel(parent, name, caption, at, 16);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    heading->adjustSize();
    setTextTone(heading, Maroon);
    return heading;
}

} // namespace

TfBooksLink::TfBooksLink()
    : VelmoraDialog(tr("Brain Candy for Sale"), {426, 148}, Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fBooksLink"));

    //: Room: 401 × 41 pixels, two lines of bold 16-pixel text wrapped at blanks
    Label1 = makeHeading(
        this, "Label1", tr("If you find this application useful, you might want to check out my books here:"), {8, 13});
    Label1->setWordWrap(true);
    Label1->setFixedSize(401, 41);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblBooksLink = makeLink(this, "lblBooksLink", QStringLiteral(VELMORA_BOOKSTORE_URL), {106, 59});
    //: Room: 418 pixels, in bold 16-pixel text
    Label2 = makeHeading(this, "Label2", tr("and/or send your artist lists to:"), {8, 89});
    //: The mail link, after "The Artist Formerly Known as Prince". Room: 410 pixels, in 16-pixel serif text
    lblEmail = makeLink(this, "lblEmail", tr("The Programmer Formerly Known as Jovrek Orvan"), {16, 114});
    // A screen reader reads a window's sentences as it opens but skips a one-word text, the
    // address; the sentence that leads to it carries it for the screen reader.
    Label1->setAccessibleName(Label1->text() + u' ' + lblBooksLink->text());
    lblBooksLink->installEventFilter(this);
    lblEmail->installEventFilter(this);

    setFocusPolicy(Qt::NoFocus);
    centreOnScreen(this);
}

TfBooksLink::~TfBooksLink() = default;

void TfBooksLink::lblBooksLinkClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(VELMORA_BOOKSTORE_URL)));
}

void TfBooksLink::lblEmailClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QStringLiteral(VELMORA_AUTHOR_EMAIL)));
}

bool TfBooksLink::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a left-button release over the label it was pressed on.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *label = static_cast<QLabel *>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == lblBooksLink)
                lblBooksLinkClick();
            else if (watched == lblEmail)
                lblEmailClick();
        }
    }
    return VelmoraDialog::eventFilter(watched, event);
}
