// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ListChange.h"
#include "VelmoraDialog.h"

class ArtistSelector;
class QLabel;
class QLineEdit;
class QPushButton;

// The add-artist dialog: inserts any number of records, each into the list file of the chosen
// type, and stays open until the user closes it.
class TfAddPerson final : public VelmoraDialog
{
    Q_OBJECT

public:
    TfAddPerson();
    ~TfAddPerson() override;

Q_SIGNALS:
    // A record that went into a list, with the list's text before and after.
    void recordInserted(const QString &name, const ListChange &change);

private:
    // Event handlers
    void FormCreate();
    void btnAddRecordClick();
    void btnClearNameAndYearsClick();

    void PopulateTypeComboBox();

    QLabel *Label1;
    ArtistSelector *cmbxType;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLineEdit *edtName;
    QLineEdit *edtBirthYear;
    QLineEdit *edtDeathYear;
    QPushButton *btnAddRecord;
    QPushButton *btnClearNameAndYears;
};
