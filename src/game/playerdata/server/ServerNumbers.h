#pragma once

#include <cstdint>
#include <string_view>

#include "base/Json.h"

// How the server records read a number: a decimal text or an integer, inside the field's range;
// anything else, or no such key, reads as 0.
namespace QJson {

std::int64_t ReadInt64(const base::Json& object, std::string_view key);
int ReadInt32(const base::Json& object, std::string_view key);

}  // namespace QJson
