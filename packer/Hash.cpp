/*
 * Hashes a sequence of parts with libsodium: Add and AddFile feed one running state, and Hex
 * finishes it, so Hex comes last and once per object.
 */
#include "packer/Hash.h"

#include "packer/Diagnostics.h"

#include <sodium.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace packer {

struct Hash::State {
    crypto_generichash_state sodium;
};

Hash::Hash() : state_(new State) {
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
    crypto_generichash_init(&state_->sodium, nullptr, 0, 16);
}

Hash::~Hash() { delete state_; }

Hash& Hash::Add(std::string_view bytes) {
    const std::uint64_t size = bytes.size();
    crypto_generichash_update(&state_->sodium, reinterpret_cast<const unsigned char*>(&size), sizeof size);
    crypto_generichash_update(&state_->sodium, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return *this;
}

// Only the contents count, not the path: the effect is that of Add with the same bytes.
Hash& Hash::AddFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw PackError(file.string(), 0, "cannot read the file");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Add(bytes);
}

std::string Hash::Hex() {
    unsigned char digest[16];
    crypto_generichash_final(&state_->sodium, digest, sizeof digest);
    // Two digits for each byte and a closing zero: 16 bytes need 33 characters.
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::string Hash::Of(std::string_view bytes) {
    Hash hash;
    return hash.Add(bytes).Hex();
}

}  // namespace packer
