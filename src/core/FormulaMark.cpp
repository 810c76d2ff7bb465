// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormulaMark.h"

#include <algorithm>

namespace {

constexpr char Mark = '\'';

bool startsFormula(char c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// "-43", "+7", "1.5": what a spreadsheet reads as a number, not as a formula.
bool isPlainNumber(QByteArrayView text)
{
    if (text.startsWith('-') || text.startsWith('+'))
        text = text.sliced(1);
    const qsizetype point = text.indexOf('.');
    const auto digits = [](QByteArrayView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return point < 0 ? digits(text) : digits(text.first(point)) && digits(text.sliced(point + 1));
}

// Text a spreadsheet would run as a formula, or such text behind marks that import would take off.
bool startsWithFormula(QByteArrayView text)
{
    while (text.startsWith(Mark))
        text = text.sliced(1);
    return !text.isEmpty() && startsFormula(text.front());
}

} // namespace

bool needsFormulaMark(QByteArrayView text)
{
    return startsWithFormula(text) && !isPlainNumber(text);
}

QByteArrayView withoutFormulaMark(QByteArrayView cell)
{
    return cell.startsWith(Mark) && startsWithFormula(cell) ? cell.sliced(1) : cell;
}
