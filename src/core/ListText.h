#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QString>

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

// Calls f(line) for every line of a list file's bytes, which a NUL byte must follow. A line ends
// at CR, LF or NUL; after it one CR, then one LF, are skipped. A last line without terminator
// still counts. The first NUL ends the text. Returns true when a NUL cut the text short.
// The C library's vectorised strcspn finds each line's end, stopping at a NUL inside the text
// or at the end alike.
template <typename F>
bool forEachTerminatedLine(std::string_view text, F &&f)
{
    const char *p = text.data();
    const char *const end = p + text.size();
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

template <typename F>
bool forEachLine(const QByteArray &bytes, F &&f)
{
    return forEachTerminatedLine(std::string_view(bytes.constData(), std::size_t(bytes.size())), std::forward<F>(f));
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

// The stop bytes among the 16 at p, one bit each.
inline unsigned stopMask16(const unsigned char *p)
{
#if defined(__SSE2__)
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(';')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'))),
        _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(chunk, _mm_setzero_si128())));
    return unsigned(_mm_movemask_epi8(stops));
#else
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i)
        mask |= unsigned(StopBytes[p[i]]) << i;
    return mask;
#endif
}

// The first stop byte at or after p; the NUL that follows the text stops it at end.
inline const unsigned char *findStop(const unsigned char *p, const unsigned char *end)
{
    for (; end - p >= 16; p += 16) {
        if (const unsigned bits = stopMask16(p))
            return p + __builtin_ctz(bits);
    }
    while (!StopBytes[*p])
        ++p;
    return p;
}

// The stop bytes among the 64 at p, one bit each.
inline quint64 stopMask(const unsigned char *p)
{
    quint64 mask = 0;
    for (int i = 0; i < 4; ++i)
        mask |= quint64(stopMask16(p + 16 * i)) << (16 * i);
    return mask;
}

} // namespace ListTextDetail

// The text must be followed by a NUL byte, as the bytes of a QByteArray or a FileBuffer are.
// The stop bytes are found 64 at a time; each line then costs only its few stops.
template <typename F>
void forEachRecord(std::string_view text, F &&f)
{
    const auto *const base = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size() + 1; // the NUL that follows is the last stop
    std::size_t lineStart = 0, fieldStart = 0;
    int found = 0;
    RecordFields fields;
    std::string_view *const targets[] = {&fields.name, &fields.birth, &fields.death};
    if (base[0] == '\0')
        return;

    for (std::size_t block = 0; block < size; block += 64) {
        quint64 mask;
        if (size - block >= 64) {
            mask = ListTextDetail::stopMask(base + block);
        } else {
            alignas(16) unsigned char tail[64] = {};
            std::memcpy(tail, base + block, size - block);
            mask = ListTextDetail::stopMask(tail) & ((quint64(1) << (size - block)) - 1);
        }
        for (; mask != 0; mask &= mask - 1) {
            const std::size_t at = block + std::size_t(__builtin_ctzll(mask));
            if (at < lineStart)
                continue; // the LF of a CR LF pair, already passed over
            const unsigned char c = base[at];
            if (c == ';') {
                if (found < 3) {
                    *targets[found++] = std::string_view(text.data() + fieldStart, at - fieldStart);
                    fieldStart = at + 1;
                }
                continue;
            }
            f(fields);
            if (c == '\0')
                return;
            std::size_t next = at + 1;
            if (c == '\r' && base[next] == '\n')
                ++next;
            if (base[next] == '\0')
                return;
            lineStart = fieldStart = next;
            found = 0;
            fields = {};
        }
    }
}

template <typename F>
void forEachRecord(const QByteArray &bytes, F &&f)
{
    forEachRecord(std::string_view(bytes.constData(), std::size_t(bytes.size())), std::forward<F>(f));
}

// The fields of the last line whose name is exactly name, byte for byte; all empty when no line
// has it. The text must be followed by a NUL byte.
RecordFields LastRecordNamed(std::string_view text, std::string_view name);

// A whole file's bytes in memory that the kernel may back with huge pages, always followed by
// a NUL byte. Reading many megabytes into fresh memory 4 KiB page by page costs more than
// reading the file itself.
class FileBuffer final
{
public:
    FileBuffer() = default;
    ~FileBuffer();
    FileBuffer(FileBuffer &&other) noexcept;
    FileBuffer &operator=(FileBuffer &&other) noexcept;
    FileBuffer(const FileBuffer &) = delete;
    FileBuffer &operator=(const FileBuffer &) = delete;

    // Replaces the content with the file's; raises the open error when it cannot be read.
    void read(const QString &fileName);
    void assign(const QByteArray &bytes);
    std::string_view text() const { return {m_data ? m_data : "", m_size}; }

private:
    void reserve(std::size_t capacity);

    char *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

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

// The name field of every line of one list file, kept as the file's bytes.
class NameList final
{
public:
    NameList() = default;
    // Reads the file; raises the open error when it cannot be read.
    explicit NameList(const QString &fileName);
    // Entries that come from the program, not from a file.
    static NameList fromNames(const QByteArrayList &names);

    qsizetype size() const { return qsizetype(m_lineStarts.size()); }
    bool isEmpty() const { return m_lineStarts.empty(); }
    // The text before the line's first semicolon; empty when the line has none.
    std::string_view operator[](qsizetype i) const;
    QByteArrayList toList() const;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = std::string_view;
        const_iterator(const NameList *list, qsizetype i)
            : m_list(list)
            , m_i(i)
        { }
        std::string_view operator*() const { return (*m_list)[m_i]; }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++m_i;
            return old;
        }
        bool operator==(const const_iterator &other) const { return m_i == other.m_i; }

    private:
        const NameList *m_list;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    FileBuffer m_bytes;
    std::vector<quint32> m_lineStarts; // four bytes a name, not a view's sixteen
};

// The whole file as bytes; raises the open error when it cannot be read.
QByteArray readFileBytes(const QString &fileName);

inline ListText readListText(const QString &fileName)
{
    return ListText(readFileBytes(fileName));
}

// Asks the kernel to back the whole 2 MiB pages inside a fresh, untouched buffer with huge
// pages: faulting in megabytes 4 KiB at a time costs more than filling them.
void adviseHugePages(void *data, std::size_t size);

// Every line followed by CR LF; an empty list gives no bytes. The lines come in ranges, one
// after the other, so an insert need not copy the list to add a line to it.
using LineRange = std::pair<const std::string_view *, const std::string_view *>;
QByteArray joinListLines(std::initializer_list<LineRange> ranges);

template <typename Lines>
QByteArray joinListLines(const Lines &lines)
{
    return joinListLines({LineRange(lines.data(), lines.data() + lines.size())});
}
