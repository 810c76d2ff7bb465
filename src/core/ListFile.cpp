#include "ListFile.h"

#include "LineCollator.h"
#include "ListFileError.h"
#include "VelmoraConst.h"
#include "VelmoraUtils.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

void EnsureListFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) == 0 && !S_ISDIR(status.st_mode))
        return;
    // No O_TRUNC: a file that appeared since the test keeps its lines.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw ListFileError::cannotCreate(fileName, errno);
    ::close(fd);
}

void EnsureListFile(ArtistCategory category)
{
    EnsureListFile(listFileName(category));
}

NameList LoadNames(const QString &fileName)
{
    EnsureListFile(fileName);
    return NameList(fileName);
}

NameList LoadNames(ArtistCategory category)
{
    return LoadNames(listFileName(category));
}

ListText ReadRecords(ArtistCategory category)
{
    return readListText(listFileName(category));
}

void AppendRecord(QByteArray &lines, std::string_view name, qint32 birth, qint32 death)
{
    const qsizetype start = lines.size();
    lines.resize(start + qsizetype(name.size()) + 27); // two signed 32-bit years and three semicolons
    char *p = std::copy(name.begin(), name.end(), lines.data() + start);
    *p++ = ';';
    p = std::to_chars(p, p + 11, birth).ptr;
    *p++ = ';';
    p = std::to_chars(p, p + 11, death).ptr;
    *p++ = ';';
    lines.truncate(p - lines.constData());
}

QByteArray FormatRecord(std::string_view name, qint32 birth, qint32 death)
{
    QByteArray line;
    AppendRecord(line, name, birth, death);
    return line;
}

namespace {

struct SortedLine
{
    std::string_view bytes;
    std::string_view key; // the collator's key
    quint64 head = 0; // a byte key's first eight bytes, big-endian: most comparisons end there
};

quint64 headOf(std::string_view key)
{
    quint64 head = 0;
    for (std::size_t i = 0; i < 8; ++i)
        head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0);
    return head;
}

// The order of the keys: byte keys by their heads first; equal heads fall back to the whole
// keys, so the zero padding of a short key never decides.
auto keyOrder(const LineCollator &collator)
{
    const bool byHead = !collator.hasSortKeys();
    return [&collator, byHead](const SortedLine &a, const SortedLine &b) {
        if (byHead && a.head != b.head)
            return a.head < b.head;
        return collator.compareKeys(a.key, b.key) < 0;
    };
}

// The keys of many lines in one allocation: tens of thousands of small strings would
// cost more than the sort.
class LineKeys final
{
public:
    template <typename Lines>
    LineKeys(const Lines &lines, const LineCollator &collator)
    {
        std::vector<qsizetype> ends;
        ends.reserve(std::size_t(lines.size()));
        qsizetype total = 0, longest = 0;
        for (const auto &line : lines) {
            total += qsizetype(line.size());
            longest = qMax(longest, qsizetype(line.size()));
        }
        // Keys are about as long as their lines; room for a few longer ones saves a copy of them all.
        m_keys.reserve((collator.hasSortKeys() ? 2 * total : total) + total / 8 + 3 * longest);
        adviseHugePages(m_keys.data(), std::size_t(m_keys.capacity()));
        for (const auto &line : lines) {
            collator.appendKey(m_keys, std::string_view(line.data(), std::size_t(line.size())));
            ends.push_back(m_keys.size());
        }
        m_lines.reserve(ends.size());
        qsizetype start = 0;
        std::size_t i = 0;
        for (const auto &line : lines) {
            const std::string_view key(m_keys.constData() + start, std::size_t(ends[i] - start));
            m_lines.push_back({std::string_view(line.data(), std::size_t(line.size())), key, headOf(key)});
            start = ends[i++];
        }
    }

    std::vector<SortedLine> &lines() { return m_lines; }

private:
    QByteArray m_keys;
    std::vector<SortedLine> m_lines;
};

// Serialises inserts into one file across processes. The lock sits on the list file itself, and
// the kernel drops it when its holder dies, so no lock is ever left stale. Each insert replaces the
// file, so a holder must check that the file it locked is still the one at the path.
class InsertLock final
{
public:
    InsertLock(const QString &fileName, const QString &target)
    {
        const QByteArray path = QFile::encodeName(target);
        QDeadlineTimer deadline(10'000);
        for (;;) {
            m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (m_fd < 0)
                throw ListFileError::cannotOpen(fileName, errno);
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat locked
                {
                }, current{};
                if (::fstat(m_fd, &locked) == 0 && ::stat(path.constData(), &current) == 0
                    && locked.st_dev == current.st_dev && locked.st_ino == current.st_ino)
                    return;
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                const int error = errno;
                release();
                throw ListFileError::cannotCreate(fileName, error);
            }
            release();
            if (deadline.hasExpired())
                throw ListFileError::cannotCreate(fileName, EWOULDBLOCK);
            QThread::msleep(5);
        }
    }
    ~InsertLock() { release(); }
    InsertLock(const InsertLock &) = delete;
    InsertLock &operator=(const InsertLock &) = delete;

private:
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    int m_fd = -1;
};

// The file that is really written: a symbolic link stays a link to the rewritten file.
QString writeTarget(const QString &fileName)
{
    char resolved[PATH_MAX];
    if (::realpath(QFile::encodeName(fileName).constData(), resolved))
        return QFile::decodeName(resolved);
    return fileName;
}

// Refuses a file that the user cannot change, even as root: the program must not override
// a list that someone marked read-only.
void checkWritable(const QString &fileName, const QString &target)
{
    const QByteArray path = QFile::encodeName(target);
    if (::access(path.constData(), W_OK) != 0)
        throw ListFileError::cannotCreate(fileName, errno);
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) == 0 && (status.st_mode & 0222) == 0)
        throw ListFileError::cannotCreate(fileName, EACCES);
}

// Writes the text to a new file beside the target and renames it over the target, so the old
// content stays whole until the new one is complete on disk.
void replaceFile(const QString &fileName, const QString &target, const QByteArray &text)
{
    checkWritable(fileName, target);
    const QByteArray targetPath = QFile::encodeName(target);
    QByteArray temporaryPath = targetPath + ".XXXXXX";
    const int fd = ::mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (fd < 0)
        throw ListFileError::cannotCreate(fileName, errno);

    auto fail = [&](const ListFileError &error) {
        ::close(fd);
        ::unlink(temporaryPath.constData());
        throw error;
    };

    // The new file takes the old one's permissions, and its owner where we may set it
    // (root editing someone's list); failing the latter is no reason to lose the insert.
    struct stat status
    {
    };
    if (::stat(targetPath.constData(), &status) == 0) {
        ::fchmod(fd, status.st_mode & 07777);
        if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) {
            if (::fchown(fd, status.st_uid, status.st_gid) != 0)
                errno = 0; // the new file stays ours
        }
    }

    const char *data = text.constData();
    qsizetype left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(ListFileError::streamWrite());
        data += n;
        left -= n;
    }
    if (::fdatasync(fd) != 0)
        fail(ListFileError::streamWrite());
    if (::close(fd) != 0) {
        ::unlink(temporaryPath.constData());
        throw ListFileError::streamWrite();
    }
    if (::rename(temporaryPath.constData(), targetPath.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.constData());
        throw ListFileError::cannotCreate(fileName, error);
    }
}

void sortLines(std::vector<SortedLine> &lines, const LineCollator &collator)
{
    const auto less = keyOrder(collator);
    if (std::is_sorted(lines.begin(), lines.end(), less))
        return;
    if (!collator.hasSortKeys()) {
        std::sort(lines.begin(), lines.end(), less);
        return;
    }
    // A collator's compare() is slow; its keys compare as bytes.
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        keys.emplace_back(collator.sortKey(lines[i].key), i);
    std::sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        if (const int order = a.first.compare(b.first); order != 0)
            return order < 0;
        // A line of ignorable characters has the empty line's key; the empty line goes first.
        return lines[a.second].key.empty() && !lines[b.second].key.empty();
    });
    std::vector<SortedLine> sorted;
    sorted.reserve(lines.size());
    for (const auto &key : keys)
        sorted.push_back(std::move(lines[key.second]));
    lines = std::move(sorted);
}

} // namespace

InsertCount InsertLines(const QString &fileName, const std::vector<std::string_view> &newLines,
                        const LineCollator &collator)
{
    EnsureListFile(fileName);
    const QString target = writeTarget(fileName);
    const InsertLock lock(fileName, target);

    const ListText current = readListText(fileName);
    if (current.cutAtNul())
        throw ListFileError(VelmoraConst::message(VelmoraConst::FileHoldsNul).arg(fullPath(fileName)));

    // The window's insert: one line into a file in order, which needs no keys at all.
    const std::vector<std::string_view> &currentLines = current.lines();
    const auto lineLess = [&](std::string_view a, std::string_view b) { return collator.compareLines(a, b) < 0; };
    if (newLines.size() == 1 && std::is_sorted(currentLines.begin(), currentLines.end(), lineLess)) {
        const std::string_view line = newLines.front();
        const auto place = std::upper_bound(currentLines.begin(), currentLines.end(), line, lineLess);
        const bool equalBefore = place != currentLines.begin() && collator.compareLines(*(place - 1), line) == 0;
        const std::string_view *const first = currentLines.data();
        const std::string_view *const at = first + (place - currentLines.begin());
        const std::string_view *const added = &line;
        replaceFile(fileName, target,
                    joinListLines({LineRange(first, at), LineRange(added, equalBefore ? added : added + 1),
                                   LineRange(at, first + currentLines.size())}));
        return equalBefore ? InsertCount{0, 1} : InsertCount{1, 0};
    }

    LineKeys currentKeys(currentLines, collator);
    std::vector<SortedLine> &lines = currentKeys.lines();
    sortLines(lines, collator);

    LineKeys additionKeys(newLines, collator);
    std::vector<SortedLine> &additions = additionKeys.lines();
    const auto less = keyOrder(collator);
    std::stable_sort(additions.begin(), additions.end(), less);

    // Each new line goes before the first greater line, unless the line before that compares equal.
    InsertCount count;
    std::vector<const SortedLine *> merged;
    merged.reserve(lines.size() + additions.size());
    // A few new lines find their places by binary search; many are merged in one pass.
    const bool many = additions.size() > lines.size() / 64;
    auto next = lines.cbegin();
    for (const SortedLine &addition : additions) {
        auto place = next;
        if (many) {
            while (place != lines.cend() && !less(addition, *place))
                ++place;
        } else {
            place = std::upper_bound(next, lines.cend(), addition, less);
        }
        for (; next != place; ++next)
            merged.push_back(&*next);
        if (!merged.empty() && collator.compareKeys(merged.back()->key, addition.key) == 0) {
            ++count.alreadyThere;
        } else {
            merged.push_back(&addition);
            ++count.added;
        }
    }
    for (; next != lines.cend(); ++next)
        merged.push_back(&*next);

    std::vector<std::string_view> text;
    text.reserve(merged.size());
    for (const SortedLine *line : merged)
        text.push_back(line->bytes);

    replaceFile(fileName, target, joinListLines(text));
    return count;
}

void InsertRecord(const QString &fileName, std::string_view name, qint32 birth, qint32 death)
{
    const QByteArray line = FormatRecord(name, birth, death);
    InsertLines(fileName, {toView(line)}, LineCollator());
}

void InsertRecord(ArtistCategory category, std::string_view name, qint32 birth, qint32 death)
{
    InsertRecord(listFileName(category), name, birth, death);
}
