// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtWidgets/QDialog>

class LinkLabel;

// The About window: the program's name, version and licence, the folder the lists are in with a
// button that opens it, and the two links of the books-link window.
class TfAbout final : public QDialog
{
    Q_OBJECT

public:
    TfAbout();
    ~TfAbout() override;

private:
    void openListFolder();
    LinkLabel *makeLink(const char *name, const QString &address, const QString &caption);

    QString m_listFolder;
};
