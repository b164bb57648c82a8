#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tablegen {

// One fault in the shipped table data, located as file:row:column.
struct TableProblem {
    std::string file;    // relative to the assets folder's parent, e.g. "assets/tables/item.json"
    int row = 0;         // 1-based over the array's non-null elements; 0 for the whole file
    std::string column;  // the JSON key; empty for the whole row or file
    int line = 0;        // line in the file, 0 when unknown
    std::string message;

    std::string Format() const;
};

struct TableCheckReport {
    std::vector<TableProblem> problems;
    // What was not checked and why: tables whose rows come with a later feature, references into
    // assets that are not in the tree yet.
    std::vector<std::string> notes;
};

// Checks every row file of assetsDir/tables against its column list in assetsDir/tables/columns:
// the file is a JSON array of objects, every key is a column, ids are unique and the required ones
// are there, enum cells name values, floats are written as text, ints are bare whole numbers, and
// references resolve (drop -> drop_group -> item -> m3_booster, notification ids, text keys in
// string_en, sprites, clips, templates, level files and picture bundles).
TableCheckReport CheckTables(const std::filesystem::path& assetsDir);

}  // namespace tablegen
