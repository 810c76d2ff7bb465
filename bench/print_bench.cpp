// SPDX-License-Identifier: GPL-3.0-or-later
// Figures for bench/run: printing a big answer to a PDF file, on the offscreen platform.
//   print_bench     prints one "name: value" line per figure, medians of several runs
#include "AnswerPrint.h"
#include "BenchSupport.h"
#include "ChartModel.h"
#include "ChartPrint.h"
#include "PrintDialogs.h"
#include "QueryAnswer.h"
#include "SyntheticAnswer.h"

#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <cstdlib>

namespace {

constexpr int Runs = 5;
constexpr int BigAnswer = 50000; // lines over the six lists
constexpr int BigTimeline = 10000; // rows, some two hundred pages

QueryAnswer syntheticAnswer(int count)
{
    return QueryAnswer::ofYear(1750, bench::syntheticLists(count));
}

void printToPdf(const QString &fileName, const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    preparePrinter(printer, QStringLiteral("bench"), QLocale(QLocale::German, QLocale::Germany));
    QString error;
    if (!printOn(printer, job, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("print.pdf"));
    const QueryAnswer answer = syntheticAnswer(BigAnswer);
    // From the answer as the window holds it to the file written.
    bench::print("print_answer_50k_ms", bench::medianMs(Runs, [&](int) {
                     const PrintedAnswer printed = printedAnswer(answer);
                     printToPdf(fileName,
                                [&](QPagedPaintDevice &device) { return AnswerPrint::print(device, printed); });
                 }));
    bench::print("print_answer_50k_mb", double(QFileInfo(fileName).size()) / 1e6);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        preparePrinter(printer, QString(), QLocale(QLocale::German, QLocale::Germany));
        bench::print("print_answer_50k_pages", AnswerPrint::pageCount(printedAnswer(answer), printer));
    }
    const ChartModel model(syntheticAnswer(BigTimeline));
    bench::print("print_timeline_10k_ms", bench::medianMs(Runs, [&](int) {
                     printToPdf(fileName, [&](QPagedPaintDevice &device) {
                         return ChartPrint::print(device, model, model.fittedYears());
                     });
                 }));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        preparePrinter(printer, QString(), QLocale(QLocale::German, QLocale::Germany));
        bench::print("print_timeline_10k_pages", ChartPrint::pageCount(model, printer));
    }
    return 0;
}
