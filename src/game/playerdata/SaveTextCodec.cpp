#include "game/playerdata/SaveTextCodec.h"

#include "game/playerdata/EncryptorDecryptor.h"

namespace playerdata {

namespace {

// The code point of the well-formed UTF-8 sequence at bytes[i], and its length in bytes; 0 for a
// sequence that is cut short, overlong, a surrogate or beyond U+10FFFF.
int ReadCodePoint(const unsigned char* bytes, std::size_t size, std::size_t i, char32_t& code) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    int extra = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (size - i <= static_cast<std::size_t>(extra)) return 0;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = bytes[i + k];
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return extra + 1;
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = ReadCodePoint(bytes, size, i, code);
        if (length == 0) return std::nullopt;
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size() * 2);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF) return std::nullopt;
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return std::nullopt;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

namespace {

// The stored form is made straight from UTF-8 into UTF-8, one code point at a time, without
// UTF-16 texts in between: a save runs in the frame after every change, and the record is large.
// The key's low bits lie below 0x0400 (checked where the key is set), so a unit keeps its
// surrogate class: a code point of the Basic Multilingual Plane stays one, a pair stays a pair,
// and no code point grows by more than one byte (ASCII becomes two bytes, nothing else grows).
char* PutCodePoint(char* out, char32_t code) {
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Scrambles utf8 into out from offset on, out's size then ending the scrambled text; false, with
// out's content unspecified, when utf8 is not valid UTF-8 by the same rules as Utf8ToUtf16.
bool PutScrambled(std::string_view utf8, std::string& out, std::size_t offset) {
    const auto mask = static_cast<char32_t>(QXOREncryption::EncryptorDecryptor::key & 0xFFFFu);
    if (mask < 0x0080 || mask >= 0x0400) {
        // A key outside the checked range could move a unit across the surrogates or keep ASCII
        // one byte long: go by UTF-16.
        auto units = Utf8ToUtf16(utf8);
        if (!units) return false;
        auto text = Utf16ToUtf8(QXOREncryption::EncryptorDecryptor::EncryptDecrypt(*units));
        if (!text) return false;
        out.resize(offset);
        out.append(*text);
        return true;
    }
    out.resize(offset + utf8.size() * 2);
    char* const first = out.data() + offset;
    char* put = first;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t i = 0;
    while (i < size) {
        unsigned char lead = bytes[i];
        if (lead < 0x80) {
            // ASCII, most of a document, always lands in U+0100-U+03FF: two bytes.
            char32_t code = lead ^ mask;
            put[0] = static_cast<char>(0xC0 | (code >> 6));
            put[1] = static_cast<char>(0x80 | (code & 0x3F));
            put += 2;
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = ReadCodePoint(bytes, size, i, code);
        if (length == 0) return false;
        if (code < 0x10000) {
            put = PutCodePoint(put, code ^ mask);
        } else {
            char32_t offsetInPlanes = code - 0x10000;
            char32_t high = (0xD800 + (offsetInPlanes >> 10)) ^ mask;
            char32_t low = (0xDC00 + (offsetInPlanes & 0x3FF)) ^ mask;
            put = PutCodePoint(put, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
        }
        i += static_cast<std::size_t>(length);
    }
    out.resize(offset + static_cast<std::size_t>(put - first));
    return true;
}

}  // namespace

std::optional<std::string> ScrambleUtf8(std::string_view utf8) {
    std::string out;
    if (!PutScrambled(utf8, out, 0)) return std::nullopt;
    return out;
}

std::optional<std::string> SaveFileBytes(std::string_view documentText) {
    std::string bytes(kUtf8Bom);
    if (!PutScrambled(documentText, bytes, kUtf8Bom.size())) return std::nullopt;
    return bytes;
}

std::optional<std::string> SaveFileText(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
    return ScrambleUtf8(bytes);
}

}  // namespace playerdata
