// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListFolder.h"

#include "Command.h"
#include "ListFileError.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

QString dataHome()
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

} // namespace

QString defaultListFolder()
{
    const QString chosen = qEnvironmentVariable("VELMORA_DIR");
    return chosen.isEmpty() ? dataHome() + QStringLiteral("/velmora") : chosen;
}

QString defaultFolderRule()
{
    if (!qEnvironmentVariable("VELMORA_DIR").isEmpty())
        return QStringLiteral("$VELMORA_DIR");
    return QStringLiteral("$VELMORA_DIR when set, else $XDG_DATA_HOME/velmora, that is ~/.local/share/velmora; "
                          "the menu program's lists");
}

namespace {

// A writing command makes the folder it is to work in, as the window makes its lists.
void makeFolder(const QString &folder)
{
    errno = 0;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw ListFileError::cannotCreate(folder, errno != 0 ? errno : EACCES);
}

} // namespace

void enterListFolder(const std::optional<QString> &dir, bool writes)
{
    if (dir) {
        if (writes)
            makeFolder(*dir);
        if (::chdir(QFile::encodeName(*dir).constData()) != 0)
            throw CommandFailure{QStringLiteral("cannot work in \"%1\": %2").arg(*dir, systemErrorText(errno))};
        return;
    }
    const QString folder = defaultListFolder();
    if (writes)
        makeFolder(folder);
    if (!QFileInfo(folder).isDir())
        throw CommandFailure{QStringLiteral("no lists yet in \"%1\": the folder does not exist. Add an artist "
                                            "first, or choose a folder with --dir")
                                 .arg(QDir::cleanPath(QDir::current().absoluteFilePath(folder)))};
    if (!QDir::setCurrent(folder))
        throw ListFileError::cannotOpen(folder, errno != 0 ? errno : EACCES);
}
