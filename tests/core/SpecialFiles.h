// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Things a hostile or unlucky user leaves where a list file should be, for the file-error tests.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Puts one unusual thing at a path on construction, and lets a test check afterwards that the
// thing was left alone. The situation text picks a branch of make(), which creates the thing or
// leaves the failing call's reason in whyNot(); made() is asked first, since some situations need
// privileges. The type seen right after making is what unchanged() compares with. Helper files
// have relative names, so the current folder must stay the same from construction to the last
// check.
class SpecialFile final
{
public:
    // situation: missing, directory, fifo, socket, device, device link, dangling link, foreign link.
    SpecialFile(const QString &situation, const QString &fileName)
        : m_situation(situation)
        , m_path(QFile::encodeName(fileName))
    {
        m_made = make();
        if (m_made)
            m_type = typeAt(m_path);
    }
    ~SpecialFile()
    {
        // Only the descriptor is given back here; whatever was made on disk stays for the owner of
        // the folder to remove.
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // A copy would close the same descriptor a second time.
    SpecialFile(const SpecialFile &) = delete;
    SpecialFile &operator=(const SpecialFile &) = delete;

    bool made() const { return m_made; }
    QString whyNot() const { return m_whyNot; }

    // The thing is still what it was, and nothing was created where a link points.
    bool unchanged() const
    {
        // For "missing" both types are 0, so this fails as soon as anything appears at the path.
        if (typeAt(m_path) != m_type)
            return false;
        if (m_situation == u"dangling link")
            return !QFile::exists(QStringLiteral("elsewhere/Poets.txt"));
        if (m_situation == u"foreign link") {
            QFile file(QStringLiteral("elsewhere/owned.txt"));
            return file.open(QIODevice::ReadOnly) && file.readAll() == OwnedText;
        }
        return true;
    }

private:
    static constexpr char OwnedText[] = "root;0;0;\n";
    static constexpr uid_t OtherUser = 12345;

    static mode_t typeAt(const QByteArray &path)
    {
        struct stat status
        {
        };
        // lstat does not follow links, so a link counts as a link whatever it points to. 0 stands
        // for nothing there.
        return ::lstat(path.constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    }

    bool fail(const char *what)
    {
        // errno is read here, so fail() has to come straight after the failing call.
        m_whyNot = QStringLiteral("%1: %2").arg(QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }

    bool make()
    {
        const char *path = m_path.constData();
        if (m_situation == u"missing")
            return true;
        if (m_situation == u"directory")
            return ::mkdir(path, 0755) == 0 || fail("mkdir");
        if (m_situation == u"fifo")
            return ::mkfifo(path, 0666) == 0 || fail("mkfifo");
        if (m_situation == u"socket")
            return makeSocket(path);
        if (m_situation == u"device")
            return makeNullDevice(path);
        // The device comes first: if it cannot be made, no link is left and the reason is that of
        // mknod.
        if (m_situation == u"device link")
            return makeNullDevice("null-copy") && (::symlink("null-copy", path) == 0 || fail("symlink"));
        // The result is ignored because the folder may be there already. Both link situations
        // below need it.
        QDir().mkdir(QStringLiteral("elsewhere"));
        if (m_situation == u"dangling link")
            return ::symlink("elsewhere/Poets.txt", path) == 0 || fail("symlink");
        // A file of another user, linked from a link of ours: as root, the case that matters.
        QFile owned(QStringLiteral("elsewhere/owned.txt"));
        if (!owned.open(QIODevice::WriteOnly) || owned.write(OwnedText) < 0)
            return fail("write");
        // Closing writes out the buffered text, which unchanged() later reads back through the
        // other name.
        owned.close();
        if (::chown("elsewhere/owned.txt", OtherUser, OtherUser) != 0)
            return fail("chown (needs root)");
        return ::symlink("elsewhere/owned.txt", path) == 0 || fail("symlink");
    }

    bool makeSocket(const char *path)
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The struct starts zeroed and the copy stops one byte short, so the path always ends in a
        // NUL.
        std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
        return (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            || fail("bind");
    }

    bool makeNullDevice(const char *path)
    {
        constexpr unsigned NullMajor = 1, NullMinor = 3;
        return ::mknod(path, S_IFCHR | 0666, makedev(NullMajor, NullMinor)) == 0 || fail("mknod (needs CAP_MKNOD)");
    }

    QString m_situation;
    QByteArray m_path;
    bool m_made = false;
    QString m_whyNot;
    mode_t m_type = 0;
    // -1 means no socket, so the destructor has nothing to close.
    int m_socket = -1;
};
