#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseDefine.h"

namespace editortest {

// A file of the source tree (or any path) as text.
inline std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream in(std::filesystem::path(POMVALE_SOURCE_DIR) / path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The element table the editor's boards and checks read, from the source tree.
inline void LoadElementTable() {
    QTableManager::Instance().FindTable("m3_element")->LoadTable(ReadSource("assets/tables/m3_element.json"));
    QEraseDefine::ClearGroupLayerCache();
}

}  // namespace editortest
