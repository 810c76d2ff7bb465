// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtGui/QPageSize>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// What File ▸ Print… and Print Preview run: the answer or the timeline, drawn on whatever paged
// device the printer stands for.
using PrintJob = std::function<bool(QPagedPaintDevice &device)>;

// The printer's paper set from the locale, the document named for the print queue and a PDF.
void preparePrinter(QPrinter &printer, const QString &documentName, const QLocale &locale = QLocale());

// Prints on the printer. A PDF file is drawn in memory and written whole, as every file the
// program writes; a real printer is printed on directly. False with the reason when it failed.
bool printOn(QPrinter &printer, const PrintJob &job, QString *error);

// The print dialog, then the printing; a failure is shown in a message box.
void printWithDialog(QWidget *parent, const QString &documentName, const PrintJob &job);
// The print preview, opened modal to the parent's window; it deletes itself when closed.
QPrintPreviewDialog *openPrintPreview(QWidget *parent, const QString &documentName, const PrintJob &job);
