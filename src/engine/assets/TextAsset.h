#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A text or raw-bytes asset: tables, level files, and the JPEG or PNG bytes of large pictures.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& Name() const { return name_; }
    std::string_view Text() const { return bytes_; }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()); }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::string name_;
    std::string bytes_;
};

}  // namespace engine
