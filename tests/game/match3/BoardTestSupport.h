#pragma once

#include "TestTables.h"

#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace match3test {

// The element table of the board tests: the six colours, specials, obstacles that stop falls or
// freeze cells, jelly, foam, collectables and the kinds the board counts.
inline void LoadBoardTables() {
    const std::string piece = "\"can_swap\": 1, \"can_drop\": 1, \"can_shuffle\": 1, \"can_match\": 1, \"spread_jam\": 1";
    auto colour = [&](std::string_view id, int color) {
        return ElementRow(id, "NORMAL", "OBJECT", 1, piece + ", \"erase_color\": " + std::to_string(color));
    };
    const std::string special = "\"can_swap\": 1, \"can_drop\": 1, \"can_shuffle\": 1";
    std::string rows = "[" +
        ElementRow("EMPTY", "EMPTY", "OBJECT", 0, "\"can_swap\": 1, \"can_drop\": 1, \"can_shuffle\": 1") + "," +
        colour("NORMAL_A", 1) + "," + colour("NORMAL_B", 2) + "," + colour("NORMAL_C", 3) + "," +
        colour("NORMAL_D", 4) + "," + colour("NORMAL_E", 5) + "," + colour("NORMAL_F", 6) + "," +
        ElementRow("LINE_H", "LINE_H", "OBJECT", 1, special) + "," +
        ElementRow("LINE_V", "LINE_V", "OBJECT", 1, special) + "," +
        ElementRow("BOMB", "BOMB", "OBJECT", 1, special) + "," +
        ElementRow("COLOR_ERASE", "COLOR_ERASE", "OBJECT", 1, special) + "," +
        ElementRow("STONE_L1", "STONE", "OBJECT", 1, "\"can_drop\": 2") + "," +
        ElementRow("ICE_1", "ICE", "ICE", 1, "\"frozen\": 1") + "," +
        ElementRow("JAM", "JAM", "ICE", 0) + "," +
        ElementRow("WOOD_1", "WOOD", "WOOD", 1, "\"can_drop\": 1, \"frozen\": 1") + "," +
        ElementRow("FOAM", "FOAM", "FOAM", 1, "\"can_drop\": 1") + "," +
        ElementRow("JELLY_L1", "JELLY", "JELLY", 1, "\"can_drop\": 1") + "," +
        ElementRow("JELLY_L2", "JELLY", "JELLY", 2, "\"can_drop\": 1") + "," +
        ElementRow("BUBBLE", "BUBBLE", "BUBBLE", 1, "\"can_drop\": 1, \"can_swap\": 1") + "," +
        ElementRow("COLLECTION1", "COLLECTION", "OBJECT", 1, "\"can_drop\": 1, \"can_swap\": 1") + "," +
        ElementRow("BUTTON", "BUTTON", "OBJECT", 1) + "," +
        ElementRow("APPLE_BOX", "APPLE_BOX", "OBJECT", 1) + "," +
        ElementRow("APPLE", "NULL", "OBJECT", 1, "\"can_drop\": 1") + "," +
        ElementRow("RAINBOW_CAKE", "RAINBOW_CAKE", "OBJECT", 1) + "," +
        ElementRow("FLOWERPOT1", "FLOWERPOT", "OBJECT", 1) + "," +
        R"({"id": "BEAR", "group": "BEAR", "layer": "BEAR", "width": 2, "height": 2, "level": 1})" + "]";
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows);
    QTableManager::Instance().FindTable("m3_msg")->LoadTable("[]");
    QTableManager::Instance().FindTable("m3_swap")->LoadTable("[]");
}

// A board drawn as text, top row first as it reads; one letter per cell:
// A B C D E F colours, . EMPTY, R RANDOM, # NULL (no cell), ~ AIR, S stone, H LINE_H, O BOMB,
// X COLOR_ERASE, K COLLECTION1, U BUTTON.
inline std::vector<std::string> ObjectNames(const std::vector<std::string>& rowsTopFirst) {
    static const std::map<char, std::string> names{
        {'A', "NORMAL_A"}, {'B', "NORMAL_B"}, {'C', "NORMAL_C"}, {'D', "NORMAL_D"}, {'E', "NORMAL_E"},
        {'F', "NORMAL_F"}, {'.', "EMPTY"},    {'R', "RANDOM"},   {'#', "NULL"},     {'~', "AIR"},
        {'S', "STONE_L1"}, {'H', "LINE_H"},   {'O', "BOMB"},     {'X', "COLOR_ERASE"}, {'K', "COLLECTION1"},
        {'U', "BUTTON"}};
    std::vector<std::string> out;
    for (auto row = rowsTopFirst.rbegin(); row != rowsTopFirst.rend(); ++row)
        for (char c : *row) out.push_back(names.at(c));
    return out;
}

// A level record of that board, one plain-colour creator and no generators.
inline QEraseMapData Level(const std::vector<std::string>& rowsTopFirst) {
    QEraseMapData data;
    data.height = static_cast<int>(rowsTopFirst.size());
    data.width = static_cast<int>(rowsTopFirst.front().size());
    data.layers.push_back({"OBJECT", ObjectNames(rowsTopFirst), {}});
    data.creators.push_back({{{"NORMAL_A", 1}, {"NORMAL_B", 1}, {"NORMAL_C", 1}, {"NORMAL_D", 1}, {"NORMAL_E", 1}}, 0});
    return data;
}

// A layer of one name everywhere but the given cells.
inline QEraseMapData::LayerData FilledLayer(const QEraseMapData& data, std::string layer, std::string fill,
                                            std::initializer_list<std::pair<QCoordinate, std::string>> at) {
    QEraseMapData::LayerData out{std::move(layer), std::vector<std::string>(
                                                       static_cast<std::size_t>(data.width * data.height), fill), {}};
    for (const auto& [co, name] : at) out.elements[static_cast<std::size_t>(co.x + co.y * data.width)] = name;
    return out;
}

// Generators along the top row, all on creator 0.
inline void TopGenerators(QEraseMapData& data) {
    for (int x = 0; x < data.width; ++x) data.genPositions.emplace_back(x, data.height - 1, 0);
}

}  // namespace match3test
