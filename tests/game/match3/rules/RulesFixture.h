#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableM3Msg.h"
#include "game/core/events/QEventManager.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/IEraseAnimPlayer.h"
#include "game/match3/rules/IEraseFlowListener.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QErasePool.h"
#include "tablegen/M3MsgTable.h"

namespace match3test {

// The search tables, with a message table in which plain pieces clear on every match kind and on
// a double tap. The colour special answers a double tap, as the board fixture's record needs.
inline void LoadRulesTables() {
    LoadSearchTables();
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(R"([
        {"id": "normal", "three": "default", "four_one_line_h": "default", "four_one_line_v": "default",
         "five_one_line": "default", "l_style": "default", "t_style": "default", "cross_style": "default",
         "square": "default", "double_tap": "default", "spade_tap": "default"},
        {"id": "color_erase", "double_tap": "default"}
    ])");
    QTableManager::Instance().FindTable("m3_swap")->LoadTable("[]");
}

// Element and message rows for the message factory and the rocket picks. Pieces and specials
// let jam in and take every hit; the squares themselves (their EMPTY stand-in) take jam, so a
// piece passes it down. A stone stops blasts and keeps jam out; a lock chain keeps jam out
// without stopping blasts and takes jam and rockets itself. JAM lies on the floor layer.
inline void LoadFactoryTables() {
    std::string rows = "[";
    auto add = [&rows](std::string_view id, std::string_view group, std::string_view layer, int level,
                       std::string_view extra) {
        if (rows.size() > 1) rows += ",";
        rows += fmt::format(
            R"({{"id": "{}", "group": "{}", "layer": "{}", "width": 1, "height": 1, "level": {}{}}})", id,
            group, layer, level, extra.empty() ? "" : ", " + std::string(extra));
    };
    const std::string moves = R"("can_swap": 1, "can_drop": 1, "can_shuffle": 1, "spread_jam": 1)";
    add("EMPTY", "EMPTY", "OBJECT", 0, moves);
    const char* colours[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        add(std::string("NORMAL_") + colours[i], "NORMAL", "OBJECT", 1,
            moves + R"(, "can_match": 1, "erase_color": )" + std::to_string(i + 1));
    add("NORMAL_SPECIAL_A", "NORMAL_SPECIAL", "OBJECT", 1, moves + R"(, "can_match": 1, "erase_color": 1)");
    for (const char* name : {"LINE_H", "LINE_V", "BOMB", "COLOR_ERASE", "SQUARE_ERASE"})
        add(name, name, "OBJECT", 1, moves);
    add("STONE_L1", "STONE", "OBJECT", 1, R"("explore_block": 2)");
    add("STONE_L2", "STONE", "OBJECT", 2, R"("explore_block": 2)");
    add("LOCK_CHAIN1", "LOCK_CHAIN", "LOCK_CHAIN", 1, "");
    add("JAM", "JAM", "ICE", 0, "");
    add("BUTTON", "BUTTON", "OBJECT", 1, "");
    add("ENERGYBOMB_A", "ENERGY_BOMB", "OBJECT", 1, R"("erase_color": 1)");
    QTableManager::Instance().FindTable("m3_element")->LoadTable(rows + "]");
    const std::string hits =
        R"("line_erase": "default", "bomb_erase": "default", "square_erase": "default", "rocket_erase": "default",
           "same_color_erase": "default")";
    const std::string messages = fmt::format(R"([
        {{"id": "normal", "three": "default", {0}}},
        {{"id": "normal_special", "three": "default", {0}}},
        {{"id": "line_h", "three": "default", {0}}},
        {{"id": "line_v", {0}}}, {{"id": "bomb", {0}}}, {{"id": "square_erase", {0}}}, {{"id": "color_erase", {0}}},
        {{"id": "stone", {0}}},
        {{"id": "button", {0}}},
        {{"id": "energy_bomb", "energy_bomb": "default", {0}}},
        {{"id": "lock_chain", "create_jam": "default", {0}}},
        {{"id": "empty", "create_jam": "default"}}
    ])",
                                             hits);
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(messages);
    QTableManager::Instance().FindTable("m3_swap")->LoadTable("[]");
}

// The board of the layout built from a record the test has adjusted, laid square by square.
inline std::unique_ptr<QEraseMap> MakeBoardFrom(const QEraseMapData& record,
                                                const std::vector<std::string>& rowsTopFirst) {
    auto map = std::make_unique<QEraseMap>(record, nullptr, true);
    for (int x = 0; x < map->width(); ++x)
        for (int y = 0; y < map->height(); ++y) map->RemoveElement({x, y}, QElementLayer::OBJECT);
    Lay(*map, rowsTopFirst);
    for (int x = 0; x < map->width(); ++x)
        for (int y = 0; y < map->height(); ++y)
            if (QEraseCell* cell = map->GetCell({x, y})) cell->UpdateState();
    return map;
}

// Puts one more element on a square of a laid board, a jam floor or a lock chain say.
inline QEraseElementPtr Put(QEraseMap& map, QCoordinate co, QElementName name, std::string param = {}) {
    auto e = QEraseElementFactory::Create(name, std::move(param), QCellShape::CENTER);
    map.SetElement(co, e, true);
    if (QEraseCell* cell = map.GetCell(co)) cell->UpdateState();
    return e;
}

inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path(POMVALE_SOURCE_DIR) / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The full message table as the packer writes it from its compact source.
inline std::string ShippedMsgTable() {
    std::vector<std::string> keys(QTableM3Msg::COLUMN_KEYS.begin(), QTableM3Msg::COLUMN_KEYS.end());
    tablegen::M3MsgTable table = tablegen::ExpandM3MsgTable(ReadSource("assets/tables/m3_msg.json"), keys);
    if (!table.problems.empty()) throw std::runtime_error("m3_msg source: " + table.problems.front());
    return table.json;
}

// The shipped element and message tables, so that a scenario plays by the game's own rules. The
// swap table stays empty: every swap of two pieces is a plain move.
inline void LoadShippedRulesTables() {
    QTableManager::Instance().FindTable("m3_element")->LoadTable(ReadSource("assets/tables/m3_element.json"));
    QEraseDefine::ClearGroupLayerCache();
    QTableManager::Instance().FindTable("m3_msg")->LoadTable(ShippedMsgTable());
    QTableManager::Instance().FindTable("m3_swap")->LoadTable("[]");
}

// The event bus, on a world that lives for the whole test program (the bus is a scene object).
inline QEventManager& EventBus() {
    static engine::World* world = [] {
        auto* w = new engine::World();
        w->MakeCurrent();
        return w;
    }();
    (void)world;
    return *QEventManager::Instance();
}

// What the flow told its listener, by tick.
struct RecordingListener : IEraseFlowListener {
    std::function<std::uint32_t()> now;
    std::vector<std::uint32_t> waits;
    std::vector<std::pair<std::uint32_t, bool>> ends;
    int bonusWaits = 0;
    int areaClears = 0;
    void EraseEnd(bool success) override { ends.emplace_back(now(), success); }
    void WaitForEnterBonusMode() override { ++bonusWaits; }
    void WaitForInput() override { waits.push_back(now()); }
    void AreaClear(bool) override { ++areaClears; }
};

// Every animation handed over, counted.
struct CountingPlayer : IEraseAnimPlayer {
    int count = 0;
    void AddAnim(const QEraseAnimPtr& anim) override {
        if (anim) ++count;
    }
};

// The empty catalogue that also notes what the piece reactions asked of it: the delay of each
// piece's erase and the place of each piece that slides into a new special.
struct RecordingCatalogue : QEmptyPredefinedAnim {
    std::vector<float> eraseDelays;
    std::vector<int> slideIndexes;
    QEraseAnimPtr NormalErase(const QEraseElementPtr& e, float delay, bool isPatternMatch,
                              int combo) override {
        eraseDelays.push_back(delay);
        return QEmptyPredefinedAnim::NormalErase(e, delay, isPatternMatch, combo);
    }
    QEraseAnims CombieToSpecial(const QEraseElementPtr& e, QCoordinate center, int index) override {
        slideIndexes.push_back(index);
        return QEmptyPredefinedAnim::CombieToSpecial(e, center, index);
    }
};

// One play of a board drawn as text, with the empty catalogue: the board, its play state (a move
// limit and a target that does not finish by itself) and the flow started on it.
struct Play {
    // adjust may change the page record before the board is built from it (weights, buttons).
    explicit Play(const std::vector<std::string>& rowsTopFirst, int moves = 10,
                  std::vector<QEraseMapData::Target> targets = {{"NORMAL_F", 99, false}},
                  QMapMode mode = QMapMode::MOVE, const std::function<void(QEraseMapData&)>& adjust = {}) {
        QEraseRandom::SetSeed(7);
        QEraseMapData page = RecordOf(rowsTopFirst);
        page.targets = std::move(targets);
        page.mode = mode;
        page.limit = moves;
        if (adjust) {
            adjust(page);
            map = std::shared_ptr<QEraseMap>(MakeBoardFrom(page, rowsTopFirst).release());
        } else {
            map = std::shared_ptr<QEraseMap>(MakeBoard(rowsTopFirst).release());
        }
        Begin(page);
    }
    // A board whose top squares drop new pieces of the colours A to E, so that cascades refill.
    struct Refill {};
    Play(Refill, const std::vector<std::string>& rowsTopFirst) {
        QEraseRandom::SetSeed(7);
        QEraseMapData page = RecordOf(rowsTopFirst);
        page.targets = {{"NORMAL_F", 99, false}};
        page.creators.push_back(
            {{{"NORMAL_A", 1}, {"NORMAL_B", 1}, {"NORMAL_C", 1}, {"NORMAL_D", 1}, {"NORMAL_E", 1}}, 0});
        for (int x = 0; x < page.width; ++x) page.genPositions.emplace_back(x, page.height - 1, 0);
        map = std::make_shared<QEraseMap>(page, nullptr, true);
        for (int x = 0; x < map->width(); ++x)
            for (int y = 0; y < map->height(); ++y) map->RemoveElement({x, y}, QElementLayer::OBJECT);
        Lay(*map, rowsTopFirst);
        Begin(page);
    }
    void Begin(const QEraseMapData& page) {
        runtime = std::make_shared<QEraseRuntimeData>(1, std::vector<QEraseMapData>{page}, std::nullopt,
                                                      nullptr, QGameMode::NORMAL, false);
        runtime->LoadPage(0, *map);
        runtime->Start();
        flow = std::make_unique<QEraseFlow>(runtime, catalogue, &player, &listener);
        listener.now = [this] { return flow->timeline().CurrentTick(); };
    }
    // Lays covers (ice, jelly, chains, jam) over the board before the play starts.
    void Cover(const std::vector<std::string>& coversTopFirst) {
        Lay(*map, coversTopFirst);
        for (int x = 0; x < map->width(); ++x)
            for (int y = 0; y < map->height(); ++y)
                if (QEraseCell* cell = map->GetCell({x, y})) cell->UpdateState();
    }
    void Start(bool dropEnable = false) {
        if (!dropEnable) flow->DisableDrop();
        flow->Start(map, true);
    }
    std::uint32_t Tick() {
        flow->timeline().Tick();
        return flow->timeline().CurrentTick();
    }
    // Ticks until the predicate holds; false when it did not within the limit.
    bool TickUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    QElementName NameAt(QCoordinate co) const {
        const auto& e = map->GetElement(co, QElementLayer::OBJECT);
        return e ? e->name() : QElementName::NULL_;
    }

    RecordingCatalogue catalogue;
    CountingPlayer player;
    RecordingListener listener;
    std::shared_ptr<QEraseMap> map;
    std::shared_ptr<QEraseRuntimeData> runtime;
    std::unique_ptr<QEraseFlow> flow;
};

// The shipped element, message and swap tables: a swap plays by the game's own rules.
inline void LoadSwapTables() {
    LoadRulesTables();
    LoadShippedRulesTables();
    QTableManager::Instance().FindTable("m3_swap")->LoadTable(ReadSource("assets/tables/m3_swap.json"));
}

// Puts a new element of that name on a square, in place of what its layer held.
inline void Replace(QEraseMap& map, QCoordinate co, QElementName name) {
    auto e = QEraseElementFactory::Create(name);
    map.RemoveElement(co, e->layer());
    map.SetElement(co, e, true);
    if (QEraseCell* cell = map.GetCell(co)) cell->UpdateState();
}

// The board's OBJECT layer as rows of text, top row first: '.' for an empty square, '#' for no
// square and 'x' for any element.
inline std::vector<std::string> Occupancy(const QEraseMap& map) {
    std::vector<std::string> rows;
    for (int y = map.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < map.width(); ++x) {
            const QEraseCell* cell = map.GetCell(x, y);
            row += cell == nullptr ? '#' : cell->Get(QElementLayer::OBJECT) ? 'x' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace match3test
