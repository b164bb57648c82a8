#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QXOREncryption {

// The save-text scrambler of the device file and the cloud copy: every UTF-16 unit is combined
// with one fixed number, so the stored text does not read as JSON and cannot be edited by hand.
// It hides the record, it does not protect it; nothing secret belongs in the record.
//
// The number is the build setting POMVALE_SAVE_TEXT_KEY, the same on every path that reads or
// writes a record. Its low 16 bits lie in 0x0100-0x03FF: the scrambled unit then stays in the same
// surrogate class (a valid text stays valid), ASCII lands in U+0100-U+03FF (never a control
// character or NUL), and a document's first unit '{' can never become the byte-order mark.
class EncryptorDecryptor {
public:
    static const std::uint32_t key;

    // Scrambles or unscrambles: applying it twice gives the text back.
    static std::u16string EncryptDecrypt(std::u16string_view text);
};

}  // namespace QXOREncryption
