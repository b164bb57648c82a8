#pragma once

#include <string>
#include <string_view>

// The invariants that the fuzz targets for outside text and the corpus replay check on one input.
// Each answers the broken invariant, or an empty text when all hold; a crash, a sanitizer report
// or an exception of an unexpected kind is a finding too.
namespace inputfuzz {

// A fuzz run's process: its own data folder, a world, no log. The corpus replay runs inside a
// test that sets these up itself.
void PrepareFuzzProcess();

// The input as a level file: it reads or is refused with a level error, never anything else, and
// a record that reads writes a text that reads back as the same record.
std::string CheckLevelFile(std::string_view text);
// The input's first byte picks a registered table, the rest is its file: the load keeps or refuses
// rows and never fails in another way.
std::string CheckTable(std::string_view bytes);
// The input as preferences.json: a damaged file is moved aside holding exactly its bytes, and the
// store saves and reopens with what was set.
std::string CheckPreferences(std::string_view bytes);
// The input as a flattened template: it is refused, or it builds a tree in a world that can be
// destroyed again.
std::string CheckTemplate(std::string_view text);

}  // namespace inputfuzz
