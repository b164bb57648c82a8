#pragma once

#include "base/Json.h"

#include <string>
#include <vector>

// The keys of a level document that no field of the level record reads, at any depth, each with
// its path ("targets[0].cuont"), in document order: the level checks refuse them as misspellings
// that would leave their field at its default.
std::vector<std::string> UnknownLevelKeys(const base::Json& json);
