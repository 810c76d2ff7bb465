#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <string_view>
#include <vector>

// Calls f(line) for every line of a list file's bytes. A line ends at CR, LF or NUL; after it one
// CR, then one LF, are skipped. A last line without terminator still counts. The first NUL ends
// the text. Returns true when a NUL cut the text short.
template <typename F>
bool forEachLine(std::string_view text, F &&f)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && *p != '\0') {
        const char *const start = p;
        while (p != end && *p != '\r' && *p != '\n' && *p != '\0')
            ++p;
        f(std::string_view(start, static_cast<std::size_t>(p - start)));
        if (p != end && *p == '\r')
            ++p;
        if (p != end && *p == '\n')
            ++p;
    }
    return p != end;
}

// The lines of one list file, as views into the bytes read from it.
class ListText final
{
public:
    ListText() = default;
    explicit ListText(QByteArray bytes);
    ListText(ListText &&) = default;
    ListText &operator=(ListText &&) = default;
    ListText(const ListText &) = delete;
    ListText &operator=(const ListText &) = delete;

    const std::vector<std::string_view> &lines() const { return m_lines; }
    // Whether a NUL byte hid the rest of the file.
    bool cutAtNul() const { return m_cutAtNul; }

private:
    QByteArray m_bytes;
    std::vector<std::string_view> m_lines;
    bool m_cutAtNul = false;
};

// The whole file as bytes; raises the open error when it cannot be read.
QByteArray readFileBytes(const QString &fileName);

inline ListText readListText(const QString &fileName)
{
    return ListText(readFileBytes(fileName));
}

// Every line followed by CR LF; an empty list gives no bytes.
template <typename Lines>
QByteArray joinListLines(const Lines &lines)
{
    qsizetype size = 0;
    for (const auto &line : lines)
        size += qsizetype(line.size()) + 2;
    QByteArray text;
    text.reserve(size);
    for (const auto &line : lines) {
        text.append(line.data(), qsizetype(line.size()));
        text.append("\r\n", 2);
    }
    return text;
}
