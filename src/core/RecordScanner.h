// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordFormat.h"
#include "scan/LineWalk.h"

#include <QtCore/QByteArrayView>

// Reading a list file's bytes line by line and record by record. Every text given here must be
// followed by a NUL byte, as the bytes of a QByteArray or a ListReader's piece are: the scanners
// stop at it without a bounds check of their own.

// Calls f(line) for every line. A line ends at CR, LF or NUL; after it one CR, then one LF, are
// skipped. A last line without terminator still counts. The first NUL ends the text. Returns
// true when a NUL cut the text short. Line ends are found 64 bytes at a time.
template <typename F>
bool forEachLine(QByteArrayView text, F &&f)
{
    const char *const base = text.data();
    return Scan::forEachLineSpan(text, [&](const Scan::LineSpan &line) {
        const bool crLf = line.end != line.start && base[line.end] == '\n' && base[line.end - 1] == '\r';
        f(QByteArrayView(base + line.start, qsizetype(line.end - line.start - crLf)));
    });
}

// forEachLine and the cutting of each line into fields in one pass over the bytes: calls
// f(fields) for every line. Returns true when a NUL cut the text short, as forEachLine does.
template <typename F>
bool forEachRecord(QByteArrayView text, F &&f)
{
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t nul = std::size_t(text.size());
    return Scan::forEachLineSpan(text, [&](const Scan::LineSpan &line) { f(Scan::cutRecord(base, nul, line)); });
}

// forEachRecord for the queries, which read every line of six files: calls
// f(fields, birth, death) with the values of the year fields as yearValue() reads them. The text
// must be followed by a NUL and then by 8 more readable bytes, as a ListReader's pieces are.
template <typename F>
bool forEachLifetime(QByteArrayView text, F &&f)
{
    const std::size_t nul = std::size_t(text.size());
    return Scan::forEachLineSpan(
        text, [&](const Scan::LineSpan &line) { Scan::lifetimeOfLine(text.data(), nul, line, f); });
}

// The fields of the last line whose name is exactly name, byte for byte; all empty when no line
// has it.
RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name);
