#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"

namespace match3test {

// Element rows for the searches: six colours, a normal special, the specials, covers, a frozen
// ice, a blocking stone and a biscuit target. The message table makes the colour piece answer a
// double tap and the biscuit hear its neighbours; lines swapped together combine.
inline void LoadSearchTables() {
    auto row = [](std::string_view id, std::string_view group, std::string_view layer,
                  std::string_view extra) {
        return fmt::format(
            R"({{"id": "{}", "group": "{}", "layer": "{}", "width": 1, "height": 1, "level": 1{}}})", id,
            group, layer, extra.empty() ? "" : ", " + std::string(extra));
    };
    const std::string piece = R"("can_swap": 1, "can_drop": 1, "can_shuffle": 1, "can_match": 1)";
    const std::string special = R"("can_swap": 1, "can_drop": 1, "can_shuffle": 1)";
    std::string rows = "[" + row("EMPTY", "EMPTY", "OBJECT", special);
    const char* colours[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        rows += "," + row(std::string("NORMAL_") + colours[i], "NORMAL", "OBJECT",
                          piece + R"(, "erase_color": )" + std::to_string(i + 1));
    rows += "," + row("NORMAL_SPECIAL_A", "NORMAL_SPECIAL", "OBJECT", piece + R"(, "erase_color": 1)");
    for (const char* name : {"LINE_H", "LINE_V", "BOMB", "COLOR_ERASE"})
        rows += "," + row(name, name, "OBJECT", special);
    rows += "," + row("STONE_L1", "STONE", "OBJECT", R"("explore_block": 2)");
    rows += "," + row("BISCUIT1", "BISCUIT", "OBJECT", R"("can_drop": 2)");
    rows +=
        "," + row("ICE_1", "ICE", "ICE", R"("frozen": 1, "can_swap": 1, "can_drop": 1, "can_shuffle": 1)");
    rows += "," + row("JELLY_L1", "JELLY", "JELLY", R"("can_swap": 1, "can_drop": 1, "can_shuffle": 1)");
    rows += "," + row("LOCK_CHAIN1", "LOCK_CHAIN", "LOCK_CHAIN",
                      R"("can_swap": 0, "can_shuffle": 0, "can_drop": 0)");
    rows += "," + row("FOAM", "FOAM", "FOAM", R"("can_swap": 1, "can_drop": 1, "can_shuffle": 1)");
    rows += "]";
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows);
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(R"([
        {"id": "color_erase", "double_tap": "default"},
        {"id": "biscuit", "neighbor_notify": "default"}
    ])");
    QTableManager::Instance().FindTable("m3_swap")->LoadTable(R"([
        {"id": "line_h", "line_v": "LineCross", "line_h": "LineCross"},
        {"id": "line_v", "line_h": "LineCross", "line_v": "LineCross"}
    ])");
}

// One character per square: A-F colours, a the normal special, h v b c the line, bomb and colour
// specials, q the square special, m a match bomb, g an energy bomb of colour A, s a stone, k a
// biscuit, '.' an empty square, '#' no square. Covers, for the overlay: i ice, j jelly, l lock
// chain, f foam, y jam.
inline std::string NameOf(char c) {
    static const std::map<char, std::string> names{{'A', "NORMAL_A"},
                                                   {'B', "NORMAL_B"},
                                                   {'C', "NORMAL_C"},
                                                   {'D', "NORMAL_D"},
                                                   {'E', "NORMAL_E"},
                                                   {'F', "NORMAL_F"},
                                                   {'a', "NORMAL_SPECIAL_A"},
                                                   {'h', "LINE_H"},
                                                   {'v', "LINE_V"},
                                                   {'b', "BOMB"},
                                                   {'c', "COLOR_ERASE"},
                                                   {'q', "SQUARE_ERASE"},
                                                   {'m', "MATCH_BOMB"},
                                                   {'g', "ENERGYBOMB_A"},
                                                   {'y', "JAM"},
                                                   {'s', "STONE_L1"},
                                                   {'k', "BISCUIT1"},
                                                   {'i', "ICE_1"},
                                                   {'j', "JELLY_L1"},
                                                   {'l', "LOCK_CHAIN1"},
                                                   {'f', "FOAM"},
                                                   {'.', "EMPTY"},
                                                   {'#', "NULL"}};
    return names.at(c);
}

// A record of the layout with only empty squares and one colour special, which gives the new
// board a move so that building it shuffles nothing; the test then lays the pieces itself.
inline QEraseMapData RecordOf(const std::vector<std::string>& rowsTopFirst) {
    QEraseMapData data;
    data.height = static_cast<int>(rowsTopFirst.size());
    data.width = static_cast<int>(rowsTopFirst.front().size());
    QEraseMapData::LayerData object;
    object.layer = "OBJECT";
    bool placedMove = false;
    for (int y = 0; y < data.height; ++y) {
        for (int x = 0; x < data.width; ++x) {
            char c = rowsTopFirst[static_cast<std::size_t>(data.height - 1 - y)][static_cast<std::size_t>(x)];
            std::string name = c == '#' ? "NULL" : "EMPTY";
            if (c != '#' && !placedMove) {
                name = "COLOR_ERASE";
                placedMove = true;
            }
            object.elements.push_back(name);
        }
    }
    data.layers.push_back(std::move(object));
    return data;
}

inline void Lay(QEraseMap& map, const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    for (int y = 0; y < height; ++y) {
        const std::string& row = rowsTopFirst[static_cast<std::size_t>(height - 1 - y)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            std::string name = NameOf(row[static_cast<std::size_t>(x)]);
            if (name == "EMPTY" || name == "NULL") continue;
            auto parsed = base::EnumFromName<QElementName>(name);
            map.SetElement({x, y}, QEraseElementFactory::Create(*parsed), true);
        }
    }
}

// The board of the layout, built through the record and laid square by square.
inline std::unique_ptr<QEraseMap> MakeBoard(const std::vector<std::string>& rowsTopFirst,
                                            const std::vector<std::string>& coversTopFirst = {}) {
    auto map = std::make_unique<QEraseMap>(RecordOf(rowsTopFirst), nullptr, true);
    for (int x = 0; x < map->width(); ++x)
        for (int y = 0; y < map->height(); ++y) map->RemoveElement({x, y}, QElementLayer::OBJECT);
    Lay(*map, rowsTopFirst);
    if (!coversTopFirst.empty()) Lay(*map, coversTopFirst);
    // Setting an element only tightens a square's flags; a square under ice is frozen once its
    // state is computed afresh, as every removal does.
    for (int x = 0; x < map->width(); ++x)
        for (int y = 0; y < map->height(); ++y)
            if (QEraseCell* cell = map->GetCell({x, y})) cell->UpdateState();
    return map;
}

// Every element of every square with its id, so that a search can be shown to leave the board
// exactly as it was.
inline std::string Dump(const QEraseMap& map) {
    std::string out;
    for (int x = 0; x < map.width(); ++x) {
        for (int y = 0; y < map.height(); ++y) {
            const QEraseCell* cell = map.GetCell({x, y});
            if (cell == nullptr) continue;
            for (int l = 0; l < QEraseCell::LAYER_COUNT; ++l) {
                const auto& e = cell->Get(static_cast<QElementLayer>(l));
                if (e)
                    out += fmt::format("({},{}) {} {} #{} at ({},{})\n", x, y, l, base::EnumName(e->name()),
                                       e->id(), e->coordinate().x, e->coordinate().y);
            }
        }
    }
    return out;
}

// Error lines written while it lives.
class ErrorCapture {
public:
    ErrorCapture() {
        id_ = base::Log::AddListener([this](const base::LogEntry& entry) {
            if (entry.level == base::LogLevel::Error) lines.push_back(entry.message);
        });
    }
    ~ErrorCapture() { base::Log::RemoveListener(id_); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace match3test
