// SPDX-License-Identifier: GPL-3.0-or-later
// Inserts many records into one list file, for the tests that run writers as processes.
#include "ListFile.h"
#include "ListFileError.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: insert_helper FILE PREFIX COUNT\n");
        return 2;
    }
    const int count = args[3].toInt();
    try {
        for (int i = 0; i < count; ++i) {
            const QByteArray name = args[2].toUtf8() + QByteArray::number(i);
            InsertRecord(args[1], name, 1900 + i, 1950 + i);
        }
    } catch (const ListFileError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.details()));
        return 1;
    }
    return 0;
}
