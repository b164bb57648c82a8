#pragma once

#include "game/config/tables/QTableGameConfig.h"
#include "game/core/types/ElementColor.h"
#include "game/core/types/QElementGroup.h"
#include "game/core/types/QElementLayer.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/core/types/QMapMode.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QDirection.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/rules/QTargetHelper.h"

#include <glm/vec2.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QEraseMapData;
class QEraseRuntimeData;

// The static dictionary of the match-3 game: board sizes and drawing constants, message kinds and
// booster ids, the classification of element names and groups that the rules ask all the time,
// conversions between cells, directions and board space, and the fail-protection weights.
class QEraseDefine {
public:
    QEraseDefine() = delete;

    // Board size and drawing.
    static constexpr int CELL_SIZE = 128;
    static constexpr int DEFAULT_MAP_W = 9;
    static constexpr int DEFAULT_MAP_H = 11;
    static constexpr int mapWidthInPixel() { return DEFAULT_MAP_W * CELL_SIZE; }
    static constexpr int mapHeightInPixel() { return DEFAULT_MAP_H * CELL_SIZE; }
    static constexpr int GRID_MAP_GAP = 600;
    static constexpr int SWAP_DELAY_SEG = 30;
    static constexpr int elementLayerStep = 50;
    static constexpr int GetElementTopOrder() { return 500; }
    static constexpr int Default_Drop_COUNT = 10;
    static constexpr int Spectial_DropCfg_Count = 3;
    static constexpr int UISpriteScale = 100;
    static constexpr int MAX_APPLE_COUNT = 8;

    // Settings that the debug panel and the level editor change while the game runs.
    static inline int EXTRA_ROCKET = 0;
    static inline float NORMAL_SCALE = 1.05f;
    static inline bool useNewElementResource = false;

    static constexpr std::string_view FX_SpritePath = "Match3/Effects/Textures/";
    static constexpr std::string_view FX_MaterialPath = "Match3/Effects/Materials/";
    static constexpr std::string_view fx_dj_daodan_boom = "fx_dj_daodan_boom";
    static constexpr std::string_view fx_dj_daodan = "fx_dj_daodan";
    static constexpr std::string_view fx_dj_daodan_b = "fx_dj_daodan_b";
    static constexpr std::string_view fx_dj_dingshi = "fx_dj_dingshi";

    // Sorting layers of the board's renderers.
    static constexpr std::string_view ORDER_LAYER_MAP_GROUND = "MapGround";
    static constexpr std::string_view ORDER_LAYER_DEFAULT = "Default";
    static constexpr std::string_view ORDER_LAYER_GROUND = "Ground";
    static constexpr std::string_view ORDER_LAYER_ELEMENT = "Element";
    static constexpr std::string_view ORDER_LAYER_EFFECT = "Effect";
    static constexpr std::string_view ORDER_LAYER_GAME_UI = "GameUI";
    static constexpr std::string_view ORDER_LAYER_UPON_GAME_UI = "UponGameUI";
    static constexpr std::string_view ORDER_LAYER_UI = "UI";

    // Message kinds: the message table is keyed by them.
    static constexpr std::string_view MSG_DEFAULT = "default";
    static constexpr std::string_view MSG_EMPTY = "empty";
    static constexpr std::string_view MSG_THREE = "three";
    static constexpr std::string_view MSG_DOUBLE_TAP = "double_tap";
    static constexpr std::string_view MSG_SWAP = "swap";
    static constexpr std::string_view MSG_OBJECT_LEVEL_ERASE = "object_level_erase";
    static constexpr std::string_view MSG_OTHER_LEVEL_NOTIFY = "other_level_notify";
    static constexpr std::string_view MSG_LINE_ERASE = "line_erase";
    static constexpr std::string_view MSG_BOMB_ERASE = "bomb_erase";
    static constexpr std::string_view MSG_SAME_COLOR_ERASE = "same_color_erase";
    static constexpr std::string_view MSG_SQUARE_ERASE = "square_erase";
    static constexpr std::string_view MSG_NEIGHBOR_NOTIFY = "neighbor_notify";
    static constexpr std::string_view MSG_CREATE_JAM = "create_jam";
    static constexpr std::string_view MSG_SPADE_TAP = "spade_tap";
    static constexpr std::string_view MSG_SPADE_ITEM_NORMAL = "spade_item_normal";
    static constexpr std::string_view MSG_BONUS_TIME = "bonus_time";
    static constexpr std::string_view MSG_TRIGGER = "trigger";
    static constexpr std::string_view MSG_ENERGY_BOMB = "energy_bomb";
    static constexpr std::string_view MSG_SQUARE_LINE_H = "square_line_h";
    static constexpr std::string_view MSG_SQUARE_LINE_V = "square_line_v";
    static constexpr std::string_view MSG_SQUARE_BOMB = "square_bomb";
    static constexpr std::string_view MSG_MAGIC_TURN_LINE = "magic_turn_line";
    static constexpr std::string_view MSG_MAGIC_TURN_BOMB = "magic_turn_bomb";
    static constexpr std::string_view MSG_MAGIC_TURN_SQUARE = "magic_turn_square";
    static constexpr std::string_view MSG_ROCKET_ERASE = "rocket_erase";
    static constexpr std::string_view MSG_CREATE_SPREAD_SAND = "create_spread_sand";
    static constexpr std::string_view MSG_CREATE_HONEY = "create_honey";
    static constexpr std::string_view MSG_CREATE_SPECIAL_GRASS = "create_special_grass";
    static constexpr std::string_view MSG_COLOR_BOX_ERASE = "color_box";
    static constexpr std::string_view MSG_BUTTON_TRIGGER = "button_trigger";

    // Booster ids, before the level (pre_), inside it (in_) and after a win.
    static constexpr std::string_view BOOSTER_IN_PLANE = "booster_plane";
    static constexpr std::string_view BOOSTER_PRE_BOMB_ERASE = "pre_bomb_erase";
    static constexpr std::string_view BOOSTER_PRE_LINE_ERASE = "pre_line_erase";
    static constexpr std::string_view BOOSTER_PRE_COLOR_ERASE = "pre_color_erase";
    static constexpr std::string_view BOOSTER_PRE_SMALL_ERASE = "pre_small_erase";
    static constexpr std::string_view BOOSTER_IN_ONE_ERASE = "in_one_erase";
    static constexpr std::string_view BOOSTER_IN_ARROW = "in_arrow";
    static constexpr std::string_view BOOSTER_IN_CANNON = "in_cannon";
    static constexpr std::string_view BOOSTER_IN_SHUFFLE = "in_shuffle";
    static constexpr std::string_view BOOSTER_AFTER_LINE_R = "line_r";
    static constexpr std::string_view BOOSTER_AFTER_LINE_V = "line_v";
    static constexpr std::string_view BOOSTER_AFTER_LINE_H = "line_h";
    static constexpr std::string_view BOOSTER_AFTER_BOMB = "bomb";
    static constexpr std::string_view BOOSTER_AFTER_COLOR_ERASE = "color_erase";
    static constexpr std::string_view BOOSTER_AFTER_SQUARE_ERASE = "square_erase";

    // The special piece a booster places; empty for boosters that place none. "pre_line_erase"
    // draws from the engine's source, "line_r" from the board's.
    static std::vector<QElementName> BoosterToElements(std::string_view boosterId);

    // The four side neighbours, and the 3 x 3 box from the cell itself clockwise from the left.
    static constexpr std::array<QDirection, 4> ALL_DIRS{QDirection::LEFT, QDirection::RIGHT, QDirection::TOP,
                                                        QDirection::BOTTOM};
    static constexpr std::array<QDirection, 9> ALL_DIRS_BOX{
        QDirection::NONE,  QDirection::LEFT,         QDirection::LEFT_TOP, QDirection::TOP,        QDirection::RIGHT_TOP,
        QDirection::RIGHT, QDirection::RIGHT_BOTTOM, QDirection::BOTTOM,   QDirection::LEFT_BOTTOM};

    // Red, Yellow, White, Green, Blue, Purple: the order in which a rainbow cake gives up colours.
    static const std::vector<int>& GetTowelColors();

    // Classification of names and groups.
    static bool HasCell(QElementName name);
    static bool IsFixedElement(QElementName name);
    static bool IsNormalElement(QElementName name);
    static bool IsNormalGroup(QElementName name);
    static bool IsNormalGroup(QElementGroup group);
    static bool IsSpecialElement(QElementName name);
    static bool IsSpecialElement(QElementGroup group);
    static bool IsMainObjectElement(QElementGroup group);
    static bool IsObstacleElement(QElementGroup group);
    static bool IsSameGroup(QElementGroup a, QElementGroup b);
    static bool IsHandleAllGroupId(QElementName name);
    static bool IsGenGoal(QElementName name);
    static QElementName GetNormalElementName(QElementName name);
    // The lower-case group name: the row id of the message and swap tables. Empty for COUNT.
    static const std::string& GetGroupString(QElementGroup group);
    // The lower-case pattern name, which a match sends as its message kind.
    static const std::string& MsgFromPattern(PatternName pattern);
    // The layer of the first element row of the group in table order; NULL when no row has it.
    static QElementLayer GetElementLayerByGroup(QElementGroup group);
    // Forgets the remembered layers, for a table reload.
    static void ClearGroupLayerCache();

    // Texts and resources.
    static std::string_view GetColorDesc(int color);
    static std::string_view GetColorDesc(QElementName name);
    static std::string_view GetRocketFxByColor(int color);
    static std::string_view GetElementResourceSuffix(QElementGroup group);
    static std::string_view GetElementResourceSuffix(QLvTarget target);
    // The icon of a target kind: its m3_goal resource with the kind's suffix; empty without a row.
    static std::string GetTargetSprite(QLvTarget target);

    // Geometry and drawing.
    static int ElementLayerToOrder(QElementLayer layer, bool isGround);
    static glm::vec2 Coordinate2Pos(QCoordinate co);
    static glm::vec2 Coordinate2Pos(QCoordinate co, int width, int height);
    static glm::vec2 Coordinate2Pos(float x, float y);
    static glm::vec2 DirectionToVec(QDirection dir);
    // The swipe direction between two points; equal spans count as vertical.
    static QDirection MakeDirection(glm::vec2 from, glm::vec2 to);

    // Play values. Nearly out: at most 30 % of the page's moves or seconds are left.
    static bool IsNearlyOutMove(const QEraseRuntimeData& runtime);
    template <typename Runtime>
    static int GetRocketCount(const Runtime&) {
        return EXTRA_ROCKET > 0 ? EXTRA_ROCKET : 0;
    }
    // The game-config row "group01"; null before the tables are loaded.
    static std::shared_ptr<const QTableGameConfig::Entry> GameConfig();
    // Coins for a special piece left on the board when a level ends.
    static int MagicToCoin(QElementName name);
    static int EnergyToCoin() { return 1; }

    // Whole-board counts over any board with width(), height() and GetElement(co, layer, shape).
    template <typename Map>
    static int CountCellWithFoamInMap(const Map& map) {
        return CountOverMap(map, [&](QCoordinate co) {
            return CountsFor(map.GetElement(co, QElementLayer::FOAM, QCellShape::CENTER), QLvTarget::FOAM) ? 1 : 0;
        });
    }
    template <typename Map>
    static int CountCellWithHoneyInMap(const Map& map) {
        return CountOverMap(map, [&](QCoordinate co) {
            const auto& object = map.GetElement(co, QElementLayer::OBJECT, QCellShape::CENTER);
            if (object && object->group() == QElementGroup::HONEY_JAR) return 9;
            return CountsFor(map.GetElement(co, QElementLayer::JELLY, QCellShape::CENTER), QLvTarget::HONEY) ? 1 : 0;
        });
    }
    template <typename Map>
    static int CountCellWithSpecialGrassInMap(const Map& map) {
        return CountOverMap(map, [&](QCoordinate co) {
            const auto& object = map.GetElement(co, QElementLayer::OBJECT, QCellShape::CENTER);
            int count = object && object->group() == QElementGroup::FLOWERPOT ? 9 : 0;
            if (CountsFor(map.GetElement(co, QElementLayer::ICE, QCellShape::CENTER), QLvTarget::SPECIAL_GRASS))
                count += 1;
            return count;
        });
    }

    // Lowered drop percentages per creator index: the least likely coloured pieces that are not
    // targets lose weight to the others in proportion. The percentages of a creator add up to 100.
    using DropModify = std::map<int, std::map<QElementName, float>>;
    static DropModify ConfigProtect(const QEraseMapData& mapData, float newRate);

private:
    template <typename Map, typename PerCell>
    static int CountOverMap(const Map& map, PerCell perCell) {
        int total = 0;
        for (int x = 0; x < map.width(); ++x)
            for (int y = 0; y < map.height(); ++y) total += perCell(QCoordinate(x, y));
        return total;
    }
    template <typename ElementRef>
    static bool CountsFor(const ElementRef& element, QLvTarget target) {
        return element && QTargetHelper::GetTarget(element->name()) == target;
    }
};
