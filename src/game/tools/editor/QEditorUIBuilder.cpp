/*
 * Builds the level editor's menus as lists of label, id and, where needed, a parameter text. For
 * objects the choice has two steps: BuildObjectMenu offers the groups, and BuildGroupMenu turns
 * the chosen group into its element palette. The other builders stand alone and give the layer,
 * colour, index, map type, target and drop lists. Nothing is shared between calls, so a caller may
 * change its list freely. Ids carry the meaning; the same label or id can appear in several menus.
 */
#include "game/tools/editor/QEditorUIBuilder.h"

#include <string>
#include <utility>

namespace QMatch3Editor {

namespace {

using N = QElementName;
using T = QLvTarget;

// Keeps the order of the entries and gives Add just a label and an id. Menus whose elements need a
// parameter text call Add themselves or go through AddNumbered.
GuiList<N> Palette(std::initializer_list<std::pair<const char*, N>> entries) {
    GuiList<N> list;
    for (const auto& [label, id] : entries) list.Add(label, id);
    return list;
}

// Entries of one element whose parameter runs from 1 up: "蛋糕1" .. "蛋糕5".
void AddNumbered(GuiList<N>& list, const std::string& label, N id, int count) {
    for (int i = 1; i <= count; ++i) list.Add(label + std::to_string(i), id, false, std::to_string(i));
}

}  // namespace

// The buttons follow this table, not the enum's values: AppleBox is the fourth button but has the
// value 6. Look up a group by its id, never by its button position.
GuiList<Editor_Element_Group> QEditorUIBuilder::BuildObjectMenu() {
    using G = Editor_Element_Group;
    GuiList<G> list;
    const std::pair<const char*, G> entries[] = {{"格子", G::Cell},           {"普通元素", G::Normal},
                                                 {"合成元素", G::Booster},    {"果酱篮子", G::AppleBox},
                                                 {"蛋糕", G::Cake},           {"果汁机", G::Juice},
                                                 {"存钱罐", G::PigBox},       {"彩色瓶子", G::ColorBottle},
                                                 {"石像", G::Stone},          {"彩色宝石", G::GemMine},
                                                 {"甜甜圈", G::Donut},        {"彩色盒子", G::ColorBox},
                                                 {"小鸟", G::Bird},           {"星星饼干", G::Biscuit},
                                                 {"保险箱", G::SafeBox},      {"钻石", G::Coin},
                                                 {"盆栽", G::FlowerPot},      {"羊驼盒子", G::JewelBox},
                                                 {"能量炸弹", G::EnergyBomb}, {"纽扣", G::Button},
                                                 {"梯子", G::Ladder}};
    for (const auto& [label, id] : entries) list.Add(label, id);
    return list;
}

// Second step of the object choice. A new group needs a case here as well as an entry in
// BuildObjectMenu, or its button opens an empty palette.
GuiList<N> QEditorUIBuilder::BuildGroupMenu(Editor_Element_Group group) {
    using G = Editor_Element_Group;
    switch (group) {
        case G::Cell:
            return BuildObjectCellMenu();
        case G::Normal:
            return BuildObjectNormalMenu();
        case G::Booster:
            return BuildObjectBoosterMenu();
        case G::Donut:
            return BuildDonutMenu();
        case G::Cake:
            return BuildCakeMenu();
        case G::Biscuit:
            return BuildBiscuitMenu();
        case G::AppleBox:
            return BuildAppleBoxMenu();
        case G::Stone:
            return StoneMenu();
        case G::Coin:
            return CoinMenu();
        case G::Shell:
            return ShellMenu();
        case G::ColorBox:
            // A group with one plain element needs no builder of its own.
            return Palette({{"彩色盒子", N::COLOR_BOX}});
        case G::ColorBottle:
            return Palette({{"彩色瓶子", N::COLOR_BOTTLE}});
        case G::Juice:
            return JuiceMenu();
        case G::Bird:
            return BirdMenu();
        case G::Button:
            return BuildButtonMenu();
        case G::SafeBox:
            return SafeBoxMenu();
        case G::PigBox:
            return PigBoxMenu();
        case G::GemMine:
            return GemMineMenu();
        case G::JewelBox:
            return JewelBoxMenu();
        case G::FlowerPot:
            return FlowerPotMenu();
        case G::EnergyBomb:
            return EnergyBomb();
        // Ladder lands here and gets an empty list: its choices are LadderMenu values, which a
        // list of element names cannot hold, so BuildLadderMenu supplies them.
        default:
            return {};
    }
}

// NULL_ and EMPTY are cell states here, a cut-out cell and a cell without an element. The layer
// menus below offer the same ids under the labels for hiding and deleting.
GuiList<N> QEditorUIBuilder::BuildObjectCellMenu() {
    return Palette({{"挖空", N::NULL_}, {"穿透", N::AIR}, {"没元素", N::EMPTY}, {"随机", N::RANDOM}});
}
// The letters run A, B, D, E, F, with no C. The energy bombs, the colour targets and the drop list
// pair the same letters with the same colours.
GuiList<N> QEditorUIBuilder::BuildObjectNormalMenu() {
    return Palette({{"蓝色A", N::NORMAL_A},
                    {"黄色B", N::NORMAL_B},
                    {"绿色D", N::NORMAL_D},
                    {"红色E", N::NORMAL_E},
                    {"紫色F", N::NORMAL_F}});
}
GuiList<N> QEditorUIBuilder::BuildObjectBoosterMenu() {
    return Palette({{"横消", N::LINE_H},
                    {"纵消", N::LINE_V},
                    {"炸弹", N::BOMB},
                    {"同色消", N::COLOR_ERASE},
                    {"田字消", N::SQUARE_ERASE}});
}
GuiList<N> QEditorUIBuilder::BuildDonutMenu() {
    return Palette({{"甜甜圈1", N::DONUT1}, {"甜甜圈2", N::DONUT2}, {"甜甜圈3", N::DONUT3}});
}
// All five entries share the id CAKE and differ only in the parameter, "1" to "5". Donuts,
// biscuits and stones instead have an id for each variant, so code that compares ids alone cannot
// tell two cakes apart.
GuiList<N> QEditorUIBuilder::BuildCakeMenu() {
    GuiList<N> list;
    AddNumbered(list, "蛋糕", N::CAKE, 5);
    return list;
}
GuiList<N> QEditorUIBuilder::BuildBiscuitMenu() {
    return Palette({{"星星饼干1", N::BISCUIT1}, {"星星饼干2", N::BISCUIT2}, {"星星饼干3", N::BISCUIT3}});
}
GuiList<N> QEditorUIBuilder::BuildAppleBoxMenu() { return Palette({{"果酱篮子", N::APPLE_BOX}}); }
GuiList<N> QEditorUIBuilder::StoneMenu() {
    return Palette({{"石像1", N::STONE_L1}, {"石像2", N::STONE_L2}, {"石像3", N::STONE_L3}});
}
GuiList<N> QEditorUIBuilder::CoinMenu() { return Palette({{"钻石", N::COIN}}); }
// The label speaks of a lamp while the ids say SHELL; the juice and bird menus below also pair a
// label with an id of another name. Search by id when tracing an element.
GuiList<N> QEditorUIBuilder::ShellMenu() { return Palette({{"台灯1", N::SHELL1}, {"台灯2", N::SHELL2}}); }
GuiList<N> QEditorUIBuilder::JuiceMenu() { return Palette({{"果汁机", N::BREAD_MACHINE}}); }
GuiList<N> QEditorUIBuilder::BirdMenu() { return Palette({{"小鸟", N::COLLECTION1}}); }
// Five buttons with the parameters "1" to "5", then a delete entry that places EMPTY and carries
// no number.
GuiList<N> QEditorUIBuilder::BuildButtonMenu() {
    GuiList<N> list;
    AddNumbered(list, "纽扣", N::BUTTON, 5);
    list.Add("删除", N::EMPTY);
    return list;
}
// Counts down, so the first button is level 5 with the parameter "5" and the last is level 1 with
// "1". Level 5 alone passes true as Add's third argument. AddNumbered does not fit, since it
// counts up and passes false for each entry.
GuiList<N> QEditorUIBuilder::SafeBoxMenu() {
    GuiList<N> list;
    for (int level = 5; level >= 1; --level)
        list.Add("保险箱" + std::to_string(level), N::SAFE_BOX, level == 5, std::to_string(level));
    return list;
}
GuiList<N> QEditorUIBuilder::PigBoxMenu() { return Palette({{"存钱罐", N::PIG_BOX}}); }
// The last entry is the gem itself, not a fourth mine. Its label is the same as that of COIN in
// CoinMenu, so the label does not identify the element.
GuiList<N> QEditorUIBuilder::GemMineMenu() {
    return Palette(
        {{"钻石矿1", N::GEM_MINE1}, {"钻石矿2", N::GEM_MINE2}, {"钻石矿3", N::GEM_MINE3}, {"钻石", N::GEM}});
}
// The number in the id is the box's state, not a level: 1 is open and 2 is closed.
GuiList<N> QEditorUIBuilder::JewelBoxMenu() {
    return Palette({{"盒子(开)", N::JEWELRY_BOX1}, {"盒子(关)", N::JEWELRY_BOX2}});
}
GuiList<N> QEditorUIBuilder::FlowerPotMenu() {
    return Palette({{"盆栽1", N::FLOWERPOT1}, {"盆栽2", N::FLOWERPOT2}, {"盆栽3", N::FLOWERPOT3}});
}
GuiList<N> QEditorUIBuilder::EnergyBomb() {
    return Palette({{"能量炸弹蓝", N::ENERGYBOMB_A},
                    {"能量炸弹黄", N::ENERGYBOMB_B},
                    {"能量炸弹绿", N::ENERGYBOMB_D},
                    {"能量炸弹红", N::ENERGYBOMB_E},
                    {"能量炸弹紫", N::ENERGYBOMB_F}});
}
// Has its own id type because its entries are actions, place or remove, rather than elements.
GuiList<LadderMenu> QEditorUIBuilder::BuildLadderMenu() {
    GuiList<LadderMenu> list;
    list.Add("梯子", LadderMenu::Ladder);
    list.Add("删除", LadderMenu::Remove);
    return list;
}

// Carpet and grass are picked here along with the three ice variants. Delete and hide are separate
// choices with separate ids, EMPTY and NULL_.
GuiList<N> QEditorUIBuilder::BuildIceMenu() {
    return Palette({{"冰块1", N::ICE_1},
                    {"冰块2", N::ICE_2},
                    {"冰块3", N::ICE_3},
                    {"地毯", N::JAM},
                    {"草地", N::SPECIAL_GRASS},
                    {"删除", N::EMPTY},
                    {"隐藏", N::NULL_}});
}
GuiList<N> QEditorUIBuilder::BuildWoodMenu() {
    return Palette({{"木箱1", N::WOOD_1},
                    {"木箱2", N::WOOD_2},
                    {"木箱3", N::WOOD_3},
                    {"删除", N::EMPTY},
                    {"隐藏", N::NULL_}});
}
// The first chain has a left and a right entry, and the right one is NULL_, the id that the ice
// and wood menus use for hiding. This menu therefore has no hide entry.
GuiList<N> QEditorUIBuilder::BuildLockChainMenu() {
    return Palette({{"锁链1左", N::LOCK_CHAIN1},
                    {"锁链1右", N::NULL_},
                    {"锁链2", N::LOCK_CHAIN2},
                    {"锁链3", N::LOCK_CHAIN3},
                    {"删除", N::EMPTY}});
}
// The parameter is the size's place in the table, counted from 1: "2 * 4" is third and gets "3".
// Reordering the sizes would change what each number stands for; a new size belongs at the end,
// with the loop's bound raised to match.
GuiList<N> QEditorUIBuilder::BuildBearLayerMenu() {
    GuiList<N> list;
    const char* sizes[] = {"1 * 2", "2 * 1", "2 * 4", "4 * 2", "3 * 6", "6 * 3", "4 * 8", "8 * 4"};
    for (int i = 0; i < 8; ++i) list.Add(sizes[i], N::BEAR, false, std::to_string(i + 1));
    list.Add("删除", N::EMPTY);
    return list;
}
// The puddings take the parameters "1" to "6". The cherry carries "6" too, so the parameter means
// something only together with the id: PUDDING with "6" and FRUIT with "6" are different entries.
GuiList<N> QEditorUIBuilder::BuildPuddingMenu() {
    GuiList<N> list;
    AddNumbered(list, "果冻", N::PUDDING, 6);
    list.Add("樱桃", N::FRUIT, false, "6");
    list.Add("删除", N::EMPTY);
    list.Add("隐藏", N::NULL_);
    return list;
}
// The single foam entry passes its parameter "1" explicitly, which Palette could not do.
GuiList<N> QEditorUIBuilder::BuildFoamMenu() {
    GuiList<N> list;
    list.Add("奶油", N::FOAM, false, "1");
    list.Add("删除", N::EMPTY);
    list.Add("隐藏", N::NULL_);
    return list;
}

// defaultIndex is a position in this list, not an ElementColor value: 0 is blue and 4 is purple.
// It is set after the entries are added, so it has the last word on the selection.
GuiList<ElementColor> QEditorUIBuilder::BuildColorMenuWithoutNone(int defaultIndex) {
    GuiList<ElementColor> list;
    list.Add("蓝色", ElementColor::Blue);
    list.Add("黄色", ElementColor::Yellow);
    list.Add("绿色", ElementColor::Green);
    list.Add("红色", ElementColor::Red);
    list.Add("紫色", ElementColor::Purple);
    list.currentIndex = defaultIndex;
    return list;
}
// None goes in last, at position 5, so the five colours keep their places and a defaultIndex of 2
// means green in both menus.
GuiList<ElementColor> QEditorUIBuilder::BuildColorMenu(int defaultIndex) {
    GuiList<ElementColor> list = BuildColorMenuWithoutNone(defaultIndex);
    list.Add("无", ElementColor::None);
    return list;
}
// Labels count from 0 and values from 1: the button "0" yields 1 and the button "4" yields 5. Use
// the value, not the label, as the index.
GuiList<int> QEditorUIBuilder::ButtonIndexMenu() {
    GuiList<int> list;
    for (int i = 0; i < 5; ++i) list.Add(std::to_string(i), i + 1);
    return list;
}
// Same shift as in ButtonIndexMenu, with three entries: "0" to "2" yield 1 to 3.
GuiList<int> QEditorUIBuilder::LadderIndexMenu() {
    GuiList<int> list;
    for (int i = 0; i < 3; ++i) list.Add(std::to_string(i), i + 1);
    return list;
}
GuiList<MapType> QEditorUIBuilder::MapTypeMenu() {
    GuiList<MapType> list;
    list.Add("默认", MapType::Default);
    list.Add("拯救Lily", MapType::SaveLily);
    return list;
}

// Blue and yellow pass true and the text "10"; the other three colours rely on Add's defaults.
GuiList<T> QEditorUIBuilder::BuildNormalTarget() {
    GuiList<T> list;
    list.Add("蓝色", T::NORMAL_A, true, "10");
    list.Add("黄色", T::NORMAL_B, true, "10");
    list.Add("绿色", T::NORMAL_D);
    list.Add("红色", T::NORMAL_E);
    list.Add("紫色", T::NORMAL_F);
    return list;
}
// The texts need not be numbers: donut and biscuit carry "auto", so a reader of this list must
// handle that word before parsing. Juice alone passes a number, "10", and a fifth argument.
GuiList<T> QEditorUIBuilder::BuildCountTarget() {
    GuiList<T> list;
    list.Add("果汁", T::BREAD, false, "10", true);
    list.Add("甜甜圈", T::DONUT, false, "auto");
    list.Add("星星饼干", T::BISCUIT, false, "auto");
    return list;
}
// The targets left over from the other two lists; no target appears in more than one of the three.
// A target can be coarser than the palettes: ICE is one entry here, while the ice menu has three
// variants.
GuiList<T> QEditorUIBuilder::BuildSpecialTarget() {
    GuiList<T> list;
    const std::pair<const char*, T> entries[] = {{"冰块", T::ICE},
                                                 {"木箱", T::WOOD},
                                                 {"小熊", T::BEAR},
                                                 {"蛋糕", T::CAKE},
                                                 {"樱桃", T::FRUIT},
                                                 {"果酱瓶", T::APPLE},
                                                 {"石像", T::STONE},
                                                 {"彩色盒子", T::COLOR_BOX},
                                                 {"奶油", T::FOAM},
                                                 {"锁链", T::LOCK_CHAIN},
                                                 {"彩色瓶子", T::COLOR_BOTTLE},
                                                 {"彩色木箱", T::COLOR_WOOD},
                                                 {"彩色钻石", T::GEM},
                                                 {"纽扣", T::BUTTON},
                                                 {"存钱罐", T::PIG_BOX},
                                                 {"保险箱", T::SAFE_BOX},
                                                 {"羊驼盒子", T::JEWELRY_BOX},
                                                 {"钻石", T::COIN},
                                                 {"地毯", T::JAM},
                                                 {"盆栽", T::FLOWERPOT},
                                                 {"草地", T::SPECIAL_GRASS}};
    for (const auto& [label, id] : entries) list.Add(label, id);
    return list;
}

// Starts the five plain colours at "1" and everything else at "0"; the values are texts, not
// numbers. The energy bombs run blue, green, yellow, red, purple, unlike in their palette, so
// match rows by id and not by position.
std::vector<DropCfgItem> QEditorUIBuilder::BuildDropCfg() {
    return {{"蓝色", N::NORMAL_A, "1"},
            {"黄色", N::NORMAL_B, "1"},
            {"绿色", N::NORMAL_D, "1"},
            {"红色", N::NORMAL_E, "1"},
            {"紫色", N::NORMAL_F, "1"},
            {"横消", N::LINE_H, "0"},
            {"竖消", N::LINE_V, "0"},
            {"炸弹", N::BOMB, "0"},
            {"同色消", N::COLOR_ERASE, "0"},
            {"田字消", N::SQUARE_ERASE, "0"},
            {"甜甜圈1", N::DONUT1, "0"},
            {"甜甜圈2", N::DONUT2, "0"},
            {"甜甜圈3", N::DONUT3, "0"},
            {"星星饼干1", N::BISCUIT1, "0"},
            {"星星饼干2", N::BISCUIT2, "0"},
            {"星星饼干3", N::BISCUIT3, "0"},
            {"钻石", N::COIN, "0"},
            {"彩色炸弹(蓝)", N::ENERGYBOMB_A, "0"},
            {"彩色炸弹(绿)", N::ENERGYBOMB_D, "0"},
            {"彩色炸弹(黄)", N::ENERGYBOMB_B, "0"},
            {"彩色炸弹(红)", N::ENERGYBOMB_E, "0"},
            {"彩色炸弹(紫)", N::ENERGYBOMB_F, "0"}};
}

}  // namespace QMatch3Editor
