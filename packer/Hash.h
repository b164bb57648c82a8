#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace packer {

// A running content hash (BLAKE2b, 128 bits, in hex): what decides that a bundle is unchanged.
class Hash {
public:
    Hash();
    ~Hash();
    Hash(const Hash&) = delete;
    Hash& operator=(const Hash&) = delete;

    // Each part is length-prefixed, so that "ab" + "c" and "a" + "bc" differ.
    Hash& Add(std::string_view bytes);
    Hash& AddFile(const std::filesystem::path& file);
    std::string Hex();

    static std::string Of(std::string_view bytes);

private:
    struct State;
    State* state_;
};

}  // namespace packer
