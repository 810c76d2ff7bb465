// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The whole file as bytes, in memory the kernel may back with huge pages; raises the open error
// when it cannot be read. A QByteArray's bytes are followed by a NUL, as the scanners need.
QByteArray readFileBytes(const QString &fileName);
