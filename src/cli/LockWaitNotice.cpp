// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockWaitNotice.h"

#include "Console.h"
#include "ListFileError.h"
#include "ListFileWriter.h"

#include <QtCore/QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr std::chrono::seconds NoticeDelay(1);

} // namespace

void installLockWait(Console &console, bool wait)
{
    ListFileWriter::setLockWait([&console, wait](int fd, const QString &fileName) {
        if (!wait)
            return false;
        std::mutex mutex;
        std::condition_variable locked;
        bool done = false;
        std::thread notice([&] {
            std::unique_lock lock(mutex);
            if (!locked.wait_for(lock, NoticeDelay, [&] { return done; }))
                console.report(QCoreApplication::translate("velmora-cli",
                                                           "waiting for \"%1\", which another program "
                                                           "is changing (--no-wait gives up at once)")
                                   .arg(fullPath(fileName)));
        });
        const bool held = ListFileWriter::blockUntilLocked(fd);
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        locked.notify_one();
        notice.join();
        return held;
    });
}
