// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>

// How the window waits while another program (or another copy of Velmora) writes a list: the
// lock is taken by a blocking call on a thread of its own, so the wait is fair; meanwhile the
// pointer is busy, and after a few seconds a message says which file it waits for and offers to
// cancel. Returns true with the lock held, false when the user cancelled.
bool waitForListLock(int fd, const QString &fileName, int noticeDelayMSec = 3000);
