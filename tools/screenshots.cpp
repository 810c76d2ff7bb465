// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the three windows for the README:
//   velmora_screenshots LISTS_FOLDER OUTPUT_FOLDER
// Runs a query in the main window first, so its lists show real results.
#include "AddArtistForm.h"
#include "ArtistSelector.h"
#include "VelmoraApplication.h"
#include "VelmoraBookLinksForm.h"
#include "VelmoraMainForm.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLineEdit>

#include <cstdio>

int main(int argc, char *argv[])
{
    VelmoraApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: velmora_screenshots LISTS_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QDir(args[2]).absolutePath();
    QDir().mkpath(output);
    QDir::setCurrent(args[1]);

    TfContemporaries main;
    main.show();
    ArtistSelector *musicians = main.selector(ArtistCategory::Musicians);
    musicians->setFocus();
    for (const QChar c : QStringLiteral("Joh")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QApplication::sendEvent(musicians, &press);
    }
    QApplication::processEvents();
    main.grab().save(output + QStringLiteral("/main-window.png"));

    TfAddPerson add;
    add.show();
    add.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("Clara Schumann"));
    add.findChild<QLineEdit *>(QStringLiteral("edtBirthYear"))->setText(QStringLiteral("1819"));
    add.findChild<QLineEdit *>(QStringLiteral("edtDeathYear"))->setText(QStringLiteral("1896"));
    QApplication::processEvents();
    add.grab().save(output + QStringLiteral("/add-artist.png"));

    TfBooksLink links;
    links.show();
    QApplication::processEvents();
    links.grab().save(output + QStringLiteral("/books-link.png"));
    return 0;
}
