// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistCategory.h"

#include <QtCore/QByteArray>
#include <QtWidgets/QDialog>

class QComboBox;
class QLineEdit;

// Corrects one record: its type, name and years, prefilled. The name takes the add-artist
// dialog's checks and messages; years are whole numbers and may be negative; a death before the
// birth is refused. On OK the new record line is ready to replace the old one.
class EditArtistForm final : public QDialog
{
    Q_OBJECT

public:
    EditArtistForm(ArtistCategory category, QByteArrayView line, QWidget *parent = nullptr);

    ArtistCategory category() const;
    QByteArray recordLine() const { return m_line; }

    void accept() override;

private:
    QComboBox *m_type;
    QLineEdit *m_name;
    QLineEdit *m_birth;
    QLineEdit *m_death;
    QByteArray m_line;
};
