// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditArtistForm.h"

#include "ArtistCategory.h"
#include "ListEncoding.h"
#include "MessageBox.h"
#include "RecordFormat.h"

#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>

namespace {

QLineEdit *yearBox(QByteArrayView stored, QWidget *parent)
{
    auto *box = new QLineEdit(decodeListText(stored), parent);
    // Digits after an optional minus sign; years before 1 are welcome here.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,10}")), box));
    return box;
}

} // namespace

EditArtistForm::EditArtistForm(ArtistCategory category, QByteArrayView line, QWidget *parent)
    : QDialog(parent)
    , m_category(category)
    , m_line(line.toByteArray())
    , m_type(new QComboBox(this))
    , m_name(new QLineEdit(decodeListText(ExtractField(1, line)), this))
    , m_birth(yearBox(ExtractField(2, line), this))
    , m_death(yearBox(ExtractField(3, line), this))
{
    setObjectName(QStringLiteral("fEditArtist"));
    setWindowTitle(tr("Edit Artist"));
    for (const ArtistCategory each : AllCategories)
        m_type->addItem(categoryTypeWord(each));
    m_type->setCurrentIndex(categoryIndex(category));
    m_type->setObjectName(QStringLiteral("cmbxType"));
    m_name->setObjectName(QStringLiteral("edtName"));
    m_birth->setObjectName(QStringLiteral("edtBirthYear"));
    m_death->setObjectName(QStringLiteral("edtDeathYear"));

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Type"), m_type);
    form->addRow(tr("&Name"), m_name);
    form->addRow(tr("Year of &Birth"), m_birth);
    form->addRow(tr("Year of &Death"), m_death);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &EditArtistForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EditArtistForm::reject);
    m_name->setFocus(Qt::OtherFocusReason);
}

ArtistCategory EditArtistForm::category() const
{
    return AllCategories[std::size_t(m_type->currentIndex())];
}

void EditArtistForm::accept()
{
    const TypedRecord typed{m_name->text().toUtf8(), m_birth->text().toUtf8(), m_death->text().toUtf8()};
    EditOutcome outcome;
    try {
        outcome = editArtist(m_category, m_line, category(), typed);
    } catch (...) {
        // A list that cannot be written ends the dialog too: the error report shows over the window.
        reject();
        throw;
    }
    if (outcome.refusal) {
        MessageBox::inform(outcome.refusal.message());
        return;
    }
    m_outcome = std::move(outcome);
    QDialog::accept();
}
