// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VelmoraDialog.h"

class QLabel;

// The books-link window: two labels that hand a web page and a mail address to the desktop.
class TfBooksLink final : public VelmoraDialog
{
    Q_OBJECT

public:
    TfBooksLink();
    ~TfBooksLink() override;

    // Event handlers
    void lblBooksLinkClick();
    void lblEmailClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Label1;
    QLabel *lblBooksLink;
    QLabel *Label2;
    QLabel *lblEmail;
};
