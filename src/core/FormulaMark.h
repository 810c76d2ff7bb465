// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArrayView>

// A table's text that a spreadsheet would run as a formula (beginning with =, +, -, @, tab or CR,
// and not a plain number such as -43) is written with a leading ', as OWASP advises against CSV
// injection; so is such text that already begins with '. An import takes that mark off again, so
// that an export imports back exactly.

bool needsFormulaMark(QByteArrayView text);
// A cell without the ' that an export put in front; any other cell as it is.
QByteArrayView withoutFormulaMark(QByteArrayView cell);
