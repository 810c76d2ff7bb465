// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QPagedPaintDevice;
struct QueryAnswer;

// The answer on paper: the query in words, then the six result lists under their headings, as
// many pages as they need, each page numbered. Texts are printed as they are, never read as markup.

struct PrintedSection
{
    QString heading;
    QStringList lines;
};

struct PrintedAnswer
{
    QString title;
    QString summary; // one line under the title, may be empty
    QList<PrintedSection> sections;
};

// The answer as the window shows it: the timeline's title, the sentence a screen reader hears,
// and each category's lines as its result list shows them.
PrintedAnswer printedAnswer(const QueryAnswer &answer);

namespace AnswerPrint {

// The pages the answer takes on the device.
int pageCount(const PrintedAnswer &answer, QPagedPaintDevice &device);
// False when the device cannot be painted on or refuses a new page.
bool print(QPagedPaintDevice &device, const PrintedAnswer &answer);

} // namespace AnswerPrint
