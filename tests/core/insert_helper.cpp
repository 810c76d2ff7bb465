// Inserts many records into one list file, for the test that runs two of these at once.
#include "ListFile.h"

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
    for (int i = 0; i < count; ++i) {
        const QByteArray name = args[2].toUtf8() + QByteArray::number(i);
        InsertRecord(args[1], name, 1900 + i, 1950 + i);
    }
    return 0;
}
