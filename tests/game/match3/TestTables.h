/*
 * Builds small config tables as JSON text in memory and loads them into the tables m3_element,
 * m3_msg and m3_swap of the shared QTableManager. One helper formats a row; the other joins the
 * rows into an array and hands each text to its table's LoadTable. The manager is a singleton, so
 * whatever else in the process reads these tables sees the loaded rows, and a test has to load
 * them before it creates elements that depend on them.
 */
#pragma once

#include "game/config/QTableManager.h"

#include <string>
#include <string_view>

namespace match3test {

// A small element table for the model's tests: a row per name the tests create, with the flags
// the cell rules read. Columns not given stay empty or 0.
inline std::string ElementRow(std::string_view id, std::string_view group, std::string_view layer, int level,
                              std::string_view extra = {}) {
    // The names go between the quotes unescaped, so id, group and layer must hold no quote or
    // backslash.
    std::string row = "{\"id\": \"" + std::string(id) + "\", \"group\": \"" + std::string(group) + "\", \"layer\": \"" +
                      std::string(layer) + "\", \"width\": 1, \"height\": 1, \"level\": " + std::to_string(level);
    // extra is raw JSON, one or more pairs without a comma at either end; the separator is added
    // here. ICE_2 passes none, so its row closes right after "level": 2.
    if (!extra.empty()) row += ", " + std::string(extra);
    return row + "}";
}

inline void LoadTestTables() {
    // Shared by the three NORMAL rows, which append their own columns after it.
    const std::string piece = "\"can_swap\": 1, \"can_drop\": 1, \"can_shuffle\": 1, \"can_match\": 1, \"spread_jam\": 1";
    // Each row but the last is followed by a comma and the last by the closing bracket, so a row
    // added at the end has to take the bracket over.
    std::string rows = "[" +
        ElementRow("EMPTY", "EMPTY", "OBJECT", 0, "\"can_swap\": 1, \"can_drop\": 1, \"can_shuffle\": 1, \"spread_jam\": 1") + "," +
        ElementRow("NORMAL_A", "NORMAL", "OBJECT", 1, piece + ", \"erase_color\": 1, \"pass_same_level_msg\": 1") + "," +
        ElementRow("NORMAL_B", "NORMAL", "OBJECT", 1, piece + ", \"erase_color\": 2, \"pass_same_level_msg\": 1") + "," +
        ElementRow("NORMAL_SPECIAL_A", "NORMAL_SPECIAL", "OBJECT", 1, piece + ", \"erase_color\": 1") + "," +
        ElementRow("LINE_H", "LINE_H", "OBJECT", 1, "\"can_swap\": 1, \"can_drop\": 1") + "," +
        ElementRow("STONE_L1", "STONE", "OBJECT", 1, "\"can_drop\": 2, \"explore_block\": 2, \"spread_block\": 1") + "," +
        ElementRow("DIAMOND", "DIAMOND", "OBJECT", 1, "\"can_drop\": 1, \"explore_block\": 0") + "," +
        ElementRow("LOCK_CHAIN2", "LOCK_CHAIN", "LOCK_CHAIN", 2, "\"explore_block\": 1, \"can_drop\": 0") + "," +
        ElementRow("BUBBLE", "BUBBLE", "BUBBLE", 1, "\"can_drop\": 1, \"can_swap\": 1, \"can_shuffle\": 1") + "," +
        ElementRow("ICE_1", "ICE", "ICE", 1, "\"frozen\": 1, \"hide_object\": 1") + "," +
        ElementRow("ICE_2", "ICE", "ICE", 2) + "," +
        ElementRow("JAM", "JAM", "ICE", 0) + "," +
        ElementRow("WOOD_1", "WOOD", "WOOD", 1, "\"frozen\": 1, \"spread_jam\": 0") + "," +
        ElementRow("FOAM", "FOAM", "FOAM", 1) + "," +
        ElementRow("CAKE", "CAKE", "OBJECT", 1) + "," +
        ElementRow("BEAR", "BEAR", "BEAR", 1) + "," +
        ElementRow("COLOR_BOX", "COLOR_BOX", "OBJECT", 1) + "," +
        ElementRow("COLOR_BOTTLE", "COLOR_BOTTLE", "OBJECT", 1) + "," +
        ElementRow("MOUSE_HOLE", "MOUSE_HOLE", "OBJECT", 1) + "," +
        ElementRow("GEM", "GEM", "OBJECT", 1) + "," +
        ElementRow("GEM_MINE2", "GEM_MINE", "OBJECT", 1) + "," +
        ElementRow("RAINBOW_CAKE", "RAINBOW_CAKE", "OBJECT", 1) + "," +
        ElementRow("BUTTON", "BUTTON", "OBJECT", 1) + "," +
        ElementRow("APPLE_BOX", "APPLE_BOX", "OBJECT", 1) + "," +
        ElementRow("SAFE_BOX", "SAFE_BOX", "OBJECT", 1) + "," +
        ElementRow("PUDDING", "PUDDING", "PUDDING", 1) + "," +
        ElementRow("GADFLY_4", "NULL", "OBJECT", 4) + "," +
        ElementRow("SHELL1", "SHELL", "OBJECT", 1) + "," +
        ElementRow("JEWELRY_BOX2", "JEWELRY_BOX", "OBJECT", 1) + "]";
    // The result of FindTable is used unchecked, so the manager must already know a table of this
    // name.
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows);

    // Message table rows for the verdicts: normal deals, lock chains hold "three", bubbles pass.
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(R"([
        {"id": "normal", "three": "default", "neighbor_notify": "default"},
        {"id": "lock_chain", "three": "default", "line_erase": "ignore"},
        {"id": "bubble", "line_erase": "default"},
        {"id": "gem", "three": "default", "neighbor_notify": "default"},
        {"id": "empty", "line_erase": "default"}
    ])");
    // The row is one piece of the swap and the column the other: line_h with line_v gives
    // LineCross.
    QTableManager::Instance().FindTable("m3_swap")->LoadTable(R"([
        {"id": "line_h", "line_v": "LineCross", "normal": ""}
    ])");
}

}  // namespace match3test
