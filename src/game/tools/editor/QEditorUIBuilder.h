/*
 * Declares the ids of the object groups and ladder actions, and the builders that make the
 * editor's menus from them. The object tab calls for BuildObjectMenu first and then BuildGroupMenu
 * with the chosen group. Lists are returned by value, so a selection made in one copy does not
 * show in another.
 */
#pragma once

#include <vector>

#include "base/EnumNames.h"
#include "game/core/types/ElementColor.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/tools/editor/EditorRecords.h"
#include "game/tools/editor/GuiList.h"

namespace QMatch3Editor {

// The object groups of the editor's element tab.
POMVALE_ENUM(Editor_Element_Group, int, Cell = 0, Normal = 1, Booster = 2, Donut = 3, Cake = 4, Biscuit = 5,
             AppleBox = 6, Stone = 7, Coin = 8, Shell = 9, ColorBox = 10, ColorBottle = 11, Juice = 12,
             Bird = 13, Button = 14, SafeBox = 15, PigBox = 16, GemMine = 17, JewelBox = 18, FlowerPot = 19,
             EnergyBomb = 20, Ladder = 21)
POMVALE_ENUM(LadderMenu, int, Ladder = 0, Remove = 1)

// The fixed menus of the level editor, each a new list in button order.
class QEditorUIBuilder {
public:
    // Static functions only; there is no state for an object to hold.
    QEditorUIBuilder() = delete;

    static GuiList<Editor_Element_Group> BuildObjectMenu();
    // The palette of one object group (the element tab's second bar).
    static GuiList<QElementName> BuildGroupMenu(Editor_Element_Group group);

    // The palettes behind BuildGroupMenu; each can also be called directly.
    static GuiList<QElementName> BuildObjectCellMenu();
    static GuiList<QElementName> BuildObjectNormalMenu();
    static GuiList<QElementName> BuildObjectBoosterMenu();
    static GuiList<QElementName> BuildDonutMenu();
    static GuiList<QElementName> BuildCakeMenu();
    static GuiList<QElementName> BuildBiscuitMenu();
    static GuiList<QElementName> BuildAppleBoxMenu();
    static GuiList<QElementName> StoneMenu();
    static GuiList<QElementName> CoinMenu();
    static GuiList<QElementName> ShellMenu();
    static GuiList<QElementName> JuiceMenu();
    static GuiList<QElementName> BirdMenu();
    static GuiList<QElementName> BuildButtonMenu();
    static GuiList<QElementName> SafeBoxMenu();
    static GuiList<QElementName> PigBoxMenu();
    static GuiList<QElementName> GemMineMenu();
    static GuiList<QElementName> JewelBoxMenu();
    static GuiList<QElementName> FlowerPotMenu();
    static GuiList<QElementName> EnergyBomb();
    // Apart from BuildGroupMenu because its ids are LadderMenu values.
    static GuiList<LadderMenu> BuildLadderMenu();

    // Menus for what is not an object group; each offers EMPTY as its delete entry.
    static GuiList<QElementName> BuildIceMenu();
    static GuiList<QElementName> BuildWoodMenu();
    static GuiList<QElementName> BuildLockChainMenu();
    static GuiList<QElementName> BuildBearLayerMenu();
    static GuiList<QElementName> BuildPuddingMenu();
    static GuiList<QElementName> BuildFoamMenu();

    // defaultIndex is a list position, the same colour in both menus.
    static GuiList<ElementColor> BuildColorMenuWithoutNone(int defaultIndex);
    static GuiList<ElementColor> BuildColorMenu(int defaultIndex);
    // Both index menus show labels from 0 but yield values from 1.
    static GuiList<int> ButtonIndexMenu();
    static GuiList<int> LadderIndexMenu();
    static GuiList<MapType> MapTypeMenu();

    // Three lists without a common target.
    static GuiList<QLvTarget> BuildNormalTarget();
    static GuiList<QLvTarget> BuildCountTarget();
    static GuiList<QLvTarget> BuildSpecialTarget();

    // Plain rows rather than a GuiList, so there is no current selection.
    static std::vector<DropCfgItem> BuildDropCfg();
};

}  // namespace QMatch3Editor
