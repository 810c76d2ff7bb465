// SPDX-License-Identifier: GPL-3.0-or-later
// Removing and editing one record of a 100,000-line list, as the window and velmora-cli do:
// prints remove_ms, edit_ms (the line's replacement alone) and edit_artist_ms (the whole
// correction: its checks, and the rule that no other line holds the record, read under the
// lock), medians of several runs.
#include "ArtistLists.h"
#include "ListEdit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Lines = 100'000;
constexpr int Runs = 15;

// Adding 100,000 to the index gives every name six digits, so the lines ascend and none repeats.
// For i = 50,000, middle becomes "Artist 150000;1400;1460;", without the line ending.
QByteArray makeList(QByteArray &middle)
{
    QByteArray text;
    for (int i = 0; i < Lines; ++i) {
        const QByteArray line = "Artist " + QByteArray::number(100'000 + i) + ';' + QByteArray::number(1400 + i % 500)
            + ';' + QByteArray::number(1460 + i % 500) + ';';
        if (i == Lines / 2)
            middle = line;
        text += line + "\r\n";
    }
    return text;
}

template <typename Step>
double medianMs(const QByteArray &list, Step step)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        // Each step changes the list, so it is written afresh before every run, outside the timed
        // part. The bare name resolves in the temporary folder that main() made current.
        QFile file(QStringLiteral("Painters.txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(list) != list.size())
            return -1;
        // Closing flushes the buffered bytes, so the step finds the whole list on disk.
        file.close();
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 1;
    QByteArray middle;
    const QByteArray list = makeList(middle);
    const QByteArray edited = middle + "x";
    std::printf("remove_ms: %.1f\n", medianMs(list, [&] { removeRecordLine(ArtistCategory::Painters, middle); }));
    std::printf("edit_ms: %.1f\n",
                medianMs(list, [&] { replaceRecordLine(ArtistCategory::Painters, middle, edited); }));
    const TypedRecord corrected{"Artist corrected", "1500", "1560"};
    std::printf("edit_artist_ms: %.1f\n", medianMs(list, [&] {
                    editArtist(ArtistCategory::Painters, middle, ArtistCategory::Painters, corrected);
                }));
    return 0;
}
