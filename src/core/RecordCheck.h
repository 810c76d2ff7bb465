// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VelmoraConst.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QtGlobal>

#include <optional>

// The checks a new record passes before it is inserted, shared by the add-artist dialog and the
// command line: the name is trimmed, all three fields must be there, the name must fit in one
// field of one line, and both years must be integers. Texts are UTF-8.
struct NewRecord
{
    QByteArray name; // trimmed; its own copy, so the record outlives the text it was checked from
    qint32 birth = 0;
    qint32 death = 0;
};

struct RecordCheck
{
    std::optional<NewRecord> record; // set when the record may be inserted
    Refusal refusal; // otherwise why not
};

RecordCheck checkNewRecord(QByteArrayView name, QByteArrayView birth, QByteArrayView death);

// The same checks for a record being corrected, and one more: the death is not before the birth.
RecordCheck checkEditedRecord(QByteArrayView name, QByteArrayView birth, QByteArrayView death);

// Every character of code 32 or less removed from both ends.
QByteArrayView trimBlanksAndControls(QByteArrayView text);
