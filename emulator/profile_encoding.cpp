// Windows-1252 to and from UTF-16 for the profile files. The code page's bytes 0x80-0x9F stand
// for the characters of the table below (the five it leaves undefined for the control
// characters of the same number); every other byte is the character of its own number.
#include "profile_encoding.h"

namespace {

// Entry i is the character of byte 0x80 + i; ByteOfChar searches it linearly for characters
// outside the ranges that map to themselves.
constexpr char16_t HighHalf[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t CharOfByte(unsigned char byte) {
    // E.g. byte 0x41 stays U+0041, while byte 0x85 reads entry 5.
    return byte >= 0x80 && byte < 0xA0 ? HighHalf[byte - 0x80] : static_cast<char16_t>(byte);
}

char ByteOfChar(char16_t c) {
    // Characters below 0x80 and from 0xA0 to 0xFF are their own bytes.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (unsigned i = 0; i < 32; ++i) {
        if (HighHalf[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// Both UTF-16 byte-order marks are two bytes long.
constexpr std::size_t MarkSize = 2;

} // namespace

ProfileEncoding ProfileEncodingOf(std::string_view bytes) {
    if (bytes.size() >= MarkSize) {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = static_cast<unsigned char>(bytes[1]);
        if (first == 0xFF && second == 0xFE) {
            return ProfileEncoding::Utf16Le;
        }
        if (first == 0xFE && second == 0xFF) {
            return ProfileEncoding::Utf16Be;
        }
    }
    // A UTF-8 mark, or no mark, leaves the bytes read as code-page text.
    return ProfileEncoding::CodePage;
}

std::string ProfileTextFromFile(std::string_view bytes, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::CodePage) {
        return std::string(bytes);
    }
    const bool little = encoding == ProfileEncoding::Utf16Le;
    std::string text;
    text.reserve(bytes.size() / 2);
    bool afterHighHalf = false;
    // Starts past the mark; i + 1 < size drops a lone last byte, e.g. with 7 bytes the units at 2
    // and 4 are read and byte 6 is dropped.
    for (std::size_t i = MarkSize; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        // Little-endian puts the low byte first: bytes 0x41 0x00 read 'A' in Utf16Le.
        const char16_t c = static_cast<char16_t>(little ? a | b << 8 : b | a << 8);
        const bool lowHalf = c >= 0xDC00 && c < 0xE000;
        // The low half of a pair is skipped, so a pair yields only the byte written for its high
        // half; a lone low half is still written.
        if (!(lowHalf && afterHighHalf)) { // a pair is one character, one '?'
            text.push_back(ByteOfChar(c));
        }
        afterHighHalf = c >= 0xD800 && c < 0xDC00;
    }
    return text;
}

std::string ProfileFileFromText(std::string_view text, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::CodePage) {
        return std::string(text);
    }
    const bool little = encoding == ProfileEncoding::Utf16Le;
    std::string bytes;
    bytes.reserve(MarkSize + 2 * text.size());
    const auto put = [&bytes, little](char16_t c) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes.push_back(little ? low : high);
        bytes.push_back(little ? high : low);
    };
    // The mark goes first, in the chosen byte order, so ProfileEncodingOf reads the file back in
    // the same encoding.
    put(0xFEFF);
    for (const char byte : text) {
        put(CharOfByte(static_cast<unsigned char>(byte)));
    }
    return bytes;
}
