#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/IEraseAnimPlayer.h"
#include "game/match3/rules/IEraseFlowListener.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QErasePool.h"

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

// One play of a board drawn as text, with the empty catalogue: the board, its play state (a move
// limit and a target that does not finish by itself) and the flow started on it.
struct Play {
    explicit Play(const std::vector<std::string>& rowsTopFirst, int moves = 10,
                  std::vector<QEraseMapData::Target> targets = {{"NORMAL_F", 99, false}},
                  QMapMode mode = QMapMode::MOVE) {
        QEraseRandom::SetSeed(7);
        QEraseMapData page = RecordOf(rowsTopFirst);
        page.targets = std::move(targets);
        page.mode = mode;
        page.limit = moves;
        map = std::shared_ptr<QEraseMap>(MakeBoard(rowsTopFirst).release());
        runtime = std::make_shared<QEraseRuntimeData>(1, std::vector<QEraseMapData>{page}, std::nullopt,
                                                      nullptr, QGameMode::NORMAL, false);
        runtime->LoadPage(0, *map);
        runtime->Start();
        flow = std::make_unique<QEraseFlow>(runtime, catalogue, &player, &listener);
        listener.now = [this] { return flow->timeline().CurrentTick(); };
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

    QEmptyPredefinedAnim catalogue;
    CountingPlayer player;
    RecordingListener listener;
    std::shared_ptr<QEraseMap> map;
    std::shared_ptr<QEraseRuntimeData> runtime;
    std::unique_ptr<QEraseFlow> flow;
};

// The text of a shipped file of the source tree.
inline std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(POMVALE_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped element and swap tables, with a message table in which plain pieces clear on every
// match and every hit kind, so that what an effect reaches shows on the board as empty squares.
// Only the colour special answers a double tap, so that a board of plain pieces can lack a move.
inline void LoadSwapTables() {
    LoadRulesTables();
    QTableManager& tables = QTableManager::Instance();
    tables.FindTable("m3_element")->LoadTable(ReadSource("assets/tables/m3_element.json"));
    QEraseDefine::ClearGroupLayerCache();
    tables.FindTable("m3_swap")->LoadTable(ReadSource("assets/tables/m3_swap.json"));
    std::string normal = R"({"id": "normal")";
    for (const char* kind :
         {"three", "four_one_line_h", "four_one_line_v", "five_one_line", "l_style", "t_style", "cross_style",
          "square", "line_erase", "bomb_erase", "same_color_erase", "square_erase", "rocket_erase",
          "square_line_h", "square_line_v", "square_bomb", "color_box"})
        normal += std::string(R"(, ")") + kind + R"(": "default")";
    normal += "}";
    tables.FindTable("m3_msg")->LoadTable("[" + normal +
                                          R"(, {"id": "color_erase", "double_tap": "default"}])");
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
