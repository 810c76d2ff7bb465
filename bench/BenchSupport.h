// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmark programs share: medians, printing, timing a whole process with its peak
// memory, and the size of the six lists.
#include "ArtistCategory.h"

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

inline double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

inline void print(const char *name, double value)
{
    std::printf("%s: %.1f\n", name, value);
    std::fflush(stdout);
}

inline void printRatio(const char *name, double value)
{
    std::printf("%s: %.2f\n", name, value);
    std::fflush(stdout);
}

inline double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The median time of work(run) over the runs, in milliseconds.
template <typename Work>
double medianMs(int runs, Work &&work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work(run);
        times.push_back(elapsedMs(timer));
    }
    return median(times);
}

// Runs a count: fewer as the lists grow, so a big run still ends in minutes.
inline int runsFor(qint64 lines)
{
    return lines <= 200'000 ? 15 : lines <= 2'000'000 ? 7 : 3;
}

struct ProcessRun
{
    double ms = 0;
    double peakMb = 0; // the child's own peak resident memory
};

// A child started with posix_spawn() reports the parent's peak resident memory as its own when that
// is larger (they share it until the exec): ours is brought down to what we hold, and its peak
// reset, so that the child's own peak shows.
inline void resetPeakMemory()
{
    ::malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        qFatal("cannot reset the peak memory figure");
}

// Runs program with arguments, its output to outputFile (or /dev/null) and its environment
// plus the given "NAME=value" entries; fails loudly unless it exits with the expected status.
// A command expected to fail says why on standard error, which goes to /dev/null then.
inline ProcessRun runProcess(const QString &program, const QStringList &arguments, const QByteArrayList &extraEnv = {},
                             const QString &outputFile = {}, int expectedStatus = 0)
{
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> envStorage;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const QByteArray &extra) {
            return entry.startsWith(extra.left(extra.indexOf('=') + 1));
        });
        if (!replaced)
            envStorage.push_back(entry);
    }
    for (const QByteArray &extra : extraEnv)
        envStorage.push_back(extra);
    std::vector<char *> envp;
    for (QByteArray &s : envStorage)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray out = outputFile.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(outputFile);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (expectedStatus != 0)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        qFatal("cannot start %s", argv[0]);
    int status = 0;
    struct rusage usage
    {
    };
    wait4(pid, &status, 0, &usage);
    const double ms = elapsedMs(timer);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus)
        qFatal("%s failed (status %d)", qPrintable(arguments.join(u' ')), status);
    return {ms, double(usage.ru_maxrss) / 1024.0};
}

inline double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

// The six lists' total size in the folder.
inline qint64 listsTotalBytes(const QString &folder)
{
    qint64 total = 0;
    for (const ArtistCategory category : AllCategories)
        total += QFileInfo(folder + u'/' + listFileName(category)).size();
    return total;
}

} // namespace bench
