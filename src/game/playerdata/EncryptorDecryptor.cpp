#include "game/playerdata/EncryptorDecryptor.h"

#ifndef POMVALE_SAVE_TEXT_KEY
#error "POMVALE_SAVE_TEXT_KEY comes from the build settings"
#endif

namespace QXOREncryption {

namespace {
constexpr std::uint32_t kKey = POMVALE_SAVE_TEXT_KEY;
static_assert((kKey & 0xFFFFu) >= 0x0100u && (kKey & 0xFFFFu) <= 0x03FFu,
              "the save-text key's low 16 bits must lie in 0x0100-0x03FF");
}  // namespace

const std::uint32_t EncryptorDecryptor::key = kKey;

std::u16string EncryptorDecryptor::EncryptDecrypt(std::u16string_view text) {
    const auto mask = static_cast<char16_t>(key & 0xFFFFu);
    std::u16string result(text);
    for (char16_t& unit : result) unit = static_cast<char16_t>(unit ^ mask);
    return result;
}

}  // namespace QXOREncryption
