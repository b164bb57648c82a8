#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The id a tween is known by when it is killed or spared by id: none, a number or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::int64_t number) : value_(number) {}
    TweenId(int number) : value_(static_cast<std::int64_t>(number)) {}
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(std::string_view text) : value_(std::string(text)) {}
    TweenId(const char* text) : value_(std::string(text)) {}

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, std::int64_t, std::string> value_;
};

}  // namespace engine
