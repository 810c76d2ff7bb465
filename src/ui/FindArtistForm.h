// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtistSearch.h"

#include <QtWidgets/QDialog>

#include <vector>

class QLineEdit;
class QListWidget;

// Finds any artist in the six lists by any part of the name, letter case and accents ignored;
// names that begin with the text come first. Enter or a click on a hit asks for that artist's
// contemporaries.
class FindArtistForm final : public QDialog
{
    Q_OBJECT

public:
    explicit FindArtistForm(QWidget *parent = nullptr);

    // Reads the lists afresh, for a search that sees the latest changes.
    void reload();

Q_SIGNALS:
    void artistChosen(const ArtistHit &hit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search(const QString &text);
    void choose(int row);

    QLineEdit *m_text;
    QListWidget *m_hits;
    ArtistSearch m_search;
    std::vector<ArtistHit> m_found;
};
