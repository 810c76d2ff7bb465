// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintDialogs.h"

#include "ChartExport.h"
#include "ListFileError.h"
#include "ListFileWriter.h"
#include "MessageBox.h"
#include "VelmoraApplication.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrinter>

#include <memory>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PrintDialogs)
};

} // namespace

void preparePrinter(QPrinter &printer, const QString &documentName, const QLocale &locale)
{
    printer.setPageSize(paperFor(locale));
    printer.setDocName(documentName);
    printer.setCreator(VelmoraApplication::programTitle());
}

bool printOn(QPrinter &printer, const PrintJob &job, QString *error)
{
    const auto failed = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        if (!job(printer))
            return failed(Text::tr("The printer could not be used"));
        return true;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    if (!job(pdf))
        return failed(Text::tr("The printer could not be used"));
    buffer.close();
    try {
        writeWholeFile(printer.outputFileName(), bytes);
    } catch (const ListFileError &failure) {
        return failed(failure.details());
    }
    return true;
}

namespace {

struct PrinterHolder final : QObject
{
    QPrinter printer{QPrinter::HighResolution};
};

void printReporting(QPrinter &printer, const PrintJob &job)
{
    QString error;
    if (!printOn(printer, job, &error))
        MessageBox::show(MessageBox::Kind::Warning, VelmoraApplication::programTitle(),
                         //: %1 says why, e.g. "The printer could not be used"
                         Text::tr("Printing failed: %1").arg(error));
}

} // namespace

void printWithDialog(QWidget *parent, const QString &documentName, const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, documentName);
    QPrintDialog dialog(&printer, parent);
    // The pages are laid out whole; printing a few of them is left to the printer's own dialog.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() == QDialog::Accepted)
        printReporting(printer, job);
}

QPrintPreviewDialog *openPrintPreview(QWidget *parent, const QString &documentName, const PrintJob &job)
{
    // The dialog's own printer would draw at the screen's resolution; this one lives in a child
    // of the dialog, so it goes after the dialog's parts that use it.
    auto *holder = new PrinterHolder;
    auto *dialog = new QPrintPreviewDialog(&holder->printer, parent);
    holder->setParent(dialog);
    preparePrinter(holder->printer, documentName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The preview draws on the printer, which then stands for its pages; its Print button asks
    // the print dialog and has the printer drawn on again, for real.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [job](QPrinter *target) { printReporting(*target, job); });
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    return dialog;
}
