// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordScanner.h"

RecordFields lastRecordNamed(QByteArrayView text, QByteArrayView name)
{
    RecordFields last;
    forEachRecord(text, [&](const RecordFields &fields) {
        if (fields.name == name)
            last = fields;
    });
    return last;
}
