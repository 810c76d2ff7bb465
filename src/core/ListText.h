#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QString>

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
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

// The same over a QByteArray, whose bytes always end in a NUL: the C library's vectorised
// strcspn finds each line's end, stopping at a NUL inside the text or at the end alike.
template <typename F>
bool forEachLine(const QByteArray &bytes, F &&f)
{
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    while (*p != '\0') {
        const std::size_t length = std::strcspn(p, "\r\n");
        f(std::string_view(p, length));
        p += length;
        if (*p == '\r')
            ++p;
        if (*p == '\n')
            ++p;
    }
    return p != end;
}

// Fields 1 to 3 of a record line, each exactly as ExtractField gives it: a field exists only
// when a semicolon ends it.
struct RecordFields
{
    std::string_view name;
    std::string_view birth;
    std::string_view death;
};

// forEachLine and the cutting of each line into fields in one pass over the bytes, for the
// queries that read every line of six files: calls f(fields) for every line.
namespace ListTextDetail {

// The bytes that stop the record scanner: semicolon, CR, LF and NUL.
inline constexpr auto StopBytes = [] {
    std::array<bool, 256> stops{};
    stops[';'] = stops['\r'] = stops['\n'] = stops['\0'] = true;
    return stops;
}();

// The first stop byte at or after p; the NUL that ends every QByteArray stops it at end.
inline const unsigned char *findStop(const unsigned char *p, const unsigned char *end)
{
#if defined(__SSE2__)
    const __m128i semicolon = _mm_set1_epi8(';');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, semicolon), _mm_cmpeq_epi8(chunk, cr)),
                                           _mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, nul)));
        if (const int bits = _mm_movemask_epi8(stops))
            return p + __builtin_ctz(unsigned(bits));
        p += 16;
    }
#else
    Q_UNUSED(end);
#endif
    while (!StopBytes[*p])
        ++p;
    return p;
}

} // namespace ListTextDetail

template <typename F>
void forEachRecord(const QByteArray &bytes, F &&f)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *const end = p + bytes.size();
    while (*p != '\0') {
        const auto *start = p;
        RecordFields fields;
        std::string_view *const targets[] = {&fields.name, &fields.birth, &fields.death};
        int found = 0;
        for (;; ++p) {
            p = ListTextDetail::findStop(p, end);
            if (*p != ';')
                break;
            if (found < 3) {
                *targets[found++] = std::string_view(reinterpret_cast<const char *>(start), std::size_t(p - start));
                start = p + 1;
            }
        }
        f(fields);
        if (*p == '\r')
            ++p;
        if (*p == '\n')
            ++p;
    }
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

// The name field of every line of one list file, as views into the bytes read from it.
class NameList final
{
public:
    NameList() = default;
    explicit NameList(QByteArray bytes);
    // Entries that come from the program, not from a file.
    static NameList fromNames(const QByteArrayList &names);
    NameList(NameList &&) = default;
    NameList &operator=(NameList &&) = default;
    NameList(const NameList &) = delete;
    NameList &operator=(const NameList &) = delete;

    qsizetype size() const { return qsizetype(m_names.size()); }
    bool isEmpty() const { return m_names.empty(); }
    std::string_view operator[](qsizetype i) const { return m_names[std::size_t(i)]; }
    auto begin() const { return m_names.begin(); }
    auto end() const { return m_names.end(); }
    QByteArrayList toList() const;

private:
    QByteArray m_bytes;
    std::vector<std::string_view> m_names;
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
