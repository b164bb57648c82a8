/*
 * Formats problems as text and collects them in the order they are added.
 */
#include "packer/Diagnostics.h"

#include <fmt/format.h>

namespace packer {

std::string Problem::Text() const {
    if (line > 0) return fmt::format("{}:{}: {}", file, line, message);
    return fmt::format("{}: {}", file, message);
}

// what() gives the bare message; the file and line are only in problem().
PackError::PackError(std::string file, int line, const std::string& message)
    : std::runtime_error(message), problem_{std::move(file), line, message} {}

void Diagnostics::Add(std::string file, int line, std::string message) {
    problems_.push_back(Problem{std::move(file), line, std::move(message)});
}

}  // namespace packer
