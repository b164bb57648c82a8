#pragma once

#include <string>
#include <string_view>

// The invariants that the fuzz targets and the corpus replay check on one input. Each answers the
// broken invariant, or an empty text when all hold.
namespace persistfuzz {

// A fuzz run's process: its own data folder, a world, fixed record clocks and device id, no log.
// The corpus replay runs inside a test fixture that sets these up instead.
void PrepareFuzzProcess();

// The input as the device file: LoadFromLocal never throws, and whatever record it leaves, a save,
// a load of that save and a second save give the same bytes.
std::string CheckSaveFile(std::string_view bytes);
// The input as a downloaded cloud text: a refused copy leaves the device record's document exactly
// as it was, and an accepted one survives save, load, save unchanged.
std::string CheckServerFile(std::string_view text);

}  // namespace persistfuzz
