/*
 * Converts text between UTF-8 and UTF-16 by way of single code points. One direction decodes with
 * NextFromUtf8 and writes units with AppendUnit; the other joins units into code points and writes
 * them with AppendUtf8. Neither direction fails: what cannot be decoded becomes a replacement
 * character and reading goes on behind it.
 */
#include "platform/text_encoding.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Reads one code point at `at` and moves past it; a broken sequence gives U+FFFD and moves one byte.
char32_t NextFromUtf8(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length;
    char32_t point;
    char32_t smallest;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // `smallest` is the lowest code point that needs this many bytes. The bytes C0 80 would
        // decode to 0, below 0x80, so the check after the loop refuses them as an overlong form.
        length = 2, point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, smallest = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // A sequence cut off by the end of the text is replaced byte by byte: a final E2 82 gives two
    // U+FFFD, one for the lead and one for the stray continuation.
    if (text.size() - at < length) {
        ++at;
        return kReplacement;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            ++at;
            return kReplacement;
        }
        point = (point << 6) | (byte & 0x3F);
    }
    // Besides overlong forms this refuses values above the Unicode range and the surrogates, which
    // stand for no character by themselves and would form false pairs in UTF-16.
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return point;
}

void AppendUnit(std::string& out, std::uint16_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

// Expects a valid code point; Utf16LeToUtf8 replaces lone surrogates before calling. For example
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

}  // namespace

std::string Utf8ToUtf16Le(std::string_view utf8) {
    std::string out;
    // Two output bytes per input byte is the most that can occur: one to three bytes become one
    // unit, four become two units.
    out.reserve(utf8.size() * 2);
    for (size_t at = 0; at < utf8.size();) {
        const char32_t point = NextFromUtf8(utf8, at);
        if (point < 0x10000) {
            AppendUnit(out, static_cast<std::uint16_t>(point));
        } else {
            // Beyond 0xFFFF the code point is split into a surrogate pair. U+1F600 has the offset
            // 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200 give DE00.
            const char32_t offset = point - 0x10000;
            AppendUnit(out, static_cast<std::uint16_t>(0xD800 | (offset >> 10)));
            AppendUnit(out, static_cast<std::uint16_t>(0xDC00 | (offset & 0x3FF)));
        }
    }
    return out;
}

std::string Utf16LeToUtf8(std::string_view utf16le) {
    std::string out;
    out.reserve(utf16le.size());
    const size_t units = utf16le.size() / 2;
    auto unitAt = [&](size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(utf16le[2 * i]) |
                                          (static_cast<unsigned char>(utf16le[2 * i + 1]) << 8));
    };
    for (size_t i = 0; i < units; ++i) {
        const std::uint16_t unit = unitAt(i);
        // A high surrogate counts only with a low one right behind it. Otherwise just this unit is
        // replaced, and the next is judged in its own turn.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 &&
            unitAt(i + 1) <= 0xDFFF) {
            AppendUtf8(out,
                       0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) | (unitAt(i + 1) - 0xDC00)));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    if (utf16le.size() % 2 != 0) AppendUtf8(out, kReplacement);  // a byte left over
    return out;
}

}  // namespace platform
