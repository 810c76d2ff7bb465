// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileDescriptor.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <sys/types.h>

// The file system's steps of a ListFileWriter's replace(), each by the writer's rules: the
// temporary file beside the target and the copies a killed writer left, the old file's metadata,
// the rename and the folder's sync.
namespace WriterSteps {

// A new file beside the target, named `.NAME.velmora-` and six letters or digits, that no one
// else has opened: O_EXCL, and never through a link. Not open when none could be made (errno).
FileDescriptor createTemporary(const QByteArray &targetPath, mode_t mode, QByteArray &temporaryPath);

// Removes the copies of the target that a writer killed before its rename left beside it: only
// plain files of exactly the temporaries' names, with no other name, of ours or of the owner of
// the list whose lock is held on lockFd.
void removeStaleTemporaries(const QByteArray &targetPath, int lockFd);

// Gives the new file the old one's permissions, owner where we may set it, and extended
// attributes.
void copyMetadata(int from, int to);

// Renames, refusing to replace a file that appeared at to, where the file system can refuse it.
int renameNoReplace(const QByteArray &from, const QByteArray &to);

// Makes a rename in the file's folder reach the disk.
void syncFolderOf(const QByteArray &path);

// Makes a write past a file-size limit fail with EFBIG instead of ending the program.
void ignoreFileSizeSignal();

} // namespace WriterSteps
