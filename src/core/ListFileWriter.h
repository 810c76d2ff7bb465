#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The one way a list file is written. A writer locks the file against every other copy of the
// program for its lifetime, so a read-modify-write under it never loses another writer's line;
// replace() swaps in the new text in one step, so a failure or a crash leaves the old text whole.
class ListFileWriter final
{
public:
    // Locks the file, which must exist; raises the create error when it cannot be written.
    explicit ListFileWriter(const QString &fileName);
    ~ListFileWriter();
    ListFileWriter(const ListFileWriter &) = delete;
    ListFileWriter &operator=(const ListFileWriter &) = delete;

    // Replaces the file's whole text; raises "Stream write error" or the create error.
    void replace(const QByteArray &text) const;

private:
    void lock();
    void release();
    void checkWritable() const;

    QString m_fileName; // as the user named it, for messages
    QString m_target; // the file really written: a symbolic link stays a link to it
    int m_lockFd = -1;
};
