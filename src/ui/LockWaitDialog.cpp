// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockWaitDialog.h"

#include "ListFileError.h"
#include "ListFileWriter.h"
#include "VelmoraApplication.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressDialog>

#include <atomic>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

constexpr int PollMSec = 20;

// What the waiting thread and the window share. The thread locks a duplicate of the writer's
// descriptor: both name the same open file, so the lock it takes is the writer's. Given up, the
// thread still gets the lock one day and then lets it go at once by closing its duplicate.
struct Waiter
{
    int fd = -1;
    std::atomic<bool> done = false;
    std::atomic<bool> locked = false;
};

} // namespace

bool waitForListLock(int fd, const QString &fileName, int noticeDelayMSec)
{
    auto waiter = std::make_shared<Waiter>();
    waiter->fd = ::dup(fd);
    if (waiter->fd < 0)
        return ListFileWriter::blockUntilLocked(fd);
    std::thread([waiter] {
        waiter->locked = ListFileWriter::blockUntilLocked(waiter->fd);
        ::close(waiter->fd);
        waiter->done = true;
    }).detach();

    QApplication::setOverrideCursor(Qt::BusyCursor);
    QProgressDialog notice(
        QCoreApplication::translate("LockWaitDialog", "Waiting for \"%1\", which another program is changing\u2026")
            .arg(fullPath(fileName)),
        QCoreApplication::translate("LockWaitDialog", "Cancel"), 0, 0);
    notice.setObjectName(QStringLiteral("fLockWait"));
    // Titled as the program's other reports; without a title a screen reader says only "dialog".
    notice.setWindowTitle(VelmoraApplication::programTitle());
    notice.setWindowModality(Qt::ApplicationModal);
    notice.setMinimumDuration(noticeDelayMSec);
    const QDeadlineTimer quiet(noticeDelayMSec);
    while (!waiter->done && !notice.wasCanceled()) {
        // Until the notice shows, nothing the user does may start another change meanwhile.
        QCoreApplication::processEvents(quiet.hasExpired() ? QEventLoop::AllEvents
                                                           : QEventLoop::ExcludeUserInputEvents);
        if (quiet.hasExpired() && !notice.isVisible())
            notice.show();
        QThread::msleep(PollMSec);
    }
    QApplication::restoreOverrideCursor();
    return waiter->done && waiter->locked;
}
