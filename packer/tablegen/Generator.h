#pragma once

#include "ColumnList.h"

#include <filesystem>
#include <vector>

namespace tablegen {

// Writes the C++ of every table class and of the registry's typed members into outDir. A file whose
// text would not change is left untouched, so that editing one column list recompiles only what
// includes that table.
void GenerateSources(const std::vector<ColumnList>& lists, const std::filesystem::path& outDir);

}  // namespace tablegen
