// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListEncoding.h"

#include <QtCore/QStringDecoder>

#include <algorithm>
#include <array>

// Picks an encoding for a list file's bytes and turns them into text for display. The strict check
// here decides for the whole input: if every sequence is well formed the decoders read UTF-8, and
// a single bad byte makes them read all of it as Windows-1252, where each byte has a character, so
// decoding never fails. Empty input counts as valid.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p != end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int continuation;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            continuation = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            continuation = 2;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            continuation = 3;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        // The lead byte counts in end - p, so E2 82 at the end gives 2 <= 2 and is refused before
        // p[2] could be read past the buffer.
        if (end - p <= continuation)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= continuation; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += continuation + 1;
    }
    return true;
}

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1 controls as Windows does.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t windows1252Character(unsigned char byte)
{
    // From 0xA0 up, and below 0x80, the byte's value is already its code point; 0x80 becomes
    // U+20AC through the table.
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte);
}

QString decodeListText(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    if (isValidUtf8(bytes)) {
        // QString::fromUtf8() would drop a leading byte-order mark; list files keep it as text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(bytes);
    }
    // One byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialized string.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char c : bytes)
        *out++ = windows1252Character(static_cast<unsigned char>(c));
    return text;
}

QString decodeListTextPrefix(QByteArrayView bytes, qsizetype maxBytes)
{
    if (bytes.size() <= maxBytes)
        return decodeListText(bytes);
    qsizetype cut = maxBytes;
    // Checked on the whole text, since a bad byte after the cut must still switch the prefix to
    // Windows-1252.
    const bool utf8 = isValidUtf8(bytes);
    if (utf8) {
        // bytes[cut] exists because the text is longer than maxBytes. For 61 C3 A9 and a limit of
        // 2, A9 moves the cut to 1, leaving "a".
        while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut; // a continuation byte: the character began before it
    }
    const QByteArrayView prefix = bytes.first(cut);
    QString text;
    if (utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = decoder(prefix);
    } else {
        text.reserve(prefix.size() + 1);
        for (const char c : prefix)
            text.append(QChar(windows1252Character(static_cast<unsigned char>(c))));
    }
    return text + QChar(u'\u2026');
}
