/*
 * Fills a start dialog from a level's data: target widgets from its map records and booster items
 * from the booster table. A derived dialog supplies the level file names and calls BaseInit, which
 * loads the records before it builds the targets that read them. Widgets are copies of a template
 * placed in a grid, or beside the template when no grid is set. UpdateBoosters can be called again
 * later and reuses the items it has made.
 */
#include "game/levelflow/dialogs/QStartDialogBase.h"

#include <algorithm>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/boosters/QPreBoosterItem.h"
#include "game/levelflow/hud/QM3Target.h"
#include "game/levelflow/hud/UiPlacement.h"
#include "game/match3/model/QEraseMapData.h"

// The rfind call with position 0 is a test for a prefix: "pre_a" passes, "a_pre" does not. When
// several rows match the level, the first in table order wins.
std::string QStartDialogBase::IntroBoosterOfLevel(int levelId) {
    for (const auto& row : QTableManager::Instance().GetM3Booster().entries())
        if (row->Id().rfind("pre", 0) == 0 && row->UnlockLevel() == levelId) return row->Id();
    return "";
}

void QStartDialogBase::BaseInit(QGameMode gameMode, int levelId) {
    // Set first, because loading the maps and filling the boosters both read it.
    _levelId = levelId;
    _gameMode = gameMode;
    GetEventComp().Send(GameEvents::CheckBoosterCountForIntro::Create(levelId));
    const auto names = GetLevelFileNames(false);
    _mainLevelFileName = names.empty() ? "" : names.front();
    _eraseMapDatas = LoadMapDatas();
    InitTargets();
    UpdateBoosters();
    if (const std::string intro = IntroBoosterOfLevel(levelId); !intro.empty())
        GetEventComp().Send(GameEvents::BoosterUnlockIntro::Create(intro));
}

std::vector<std::shared_ptr<const QEraseMapData>> QStartDialogBase::LoadMapDatas() {
    std::vector<std::shared_ptr<const QEraseMapData>> records;
    // Without file names there is nothing to load; the empty result later gives no target widgets.
    if (GetLevelFileNames(false).empty()) return records;
    for (auto& record : QGameTools::LoadLevelMapDatas(_levelId)) records.push_back(std::move(record));
    return records;
}

void QStartDialogBase::InitTargets() {
    QMatch3::QM3Target* widgetTemplate = targetsTemplate.Get();
    if (!widgetTemplate) return;
    engine::GameObject* grid = targetGrid ? &targetGrid->Owner() : widgetTemplate->Owner().Parent();
    // Kept active while copies are taken, since nothing below activates a copy itself, and hidden
    // again at the end.
    widgetTemplate->Owner().SetActive(true);
    // Targets are not merged across pages: the same goal with 10 on one page and 5 on the next
    // gives two widgets, one set up with 10 and one with 5.
    for (const auto& record : _eraseMapDatas) {
        for (const QEraseMapData::Target& target : record->targets) {
            auto row = QTableManager::Instance().GetM3GoalByID(ParseLvTarget(target.name));
            // A target name without a goal row gets no widget.
            if (!row) continue;
            engine::GameObject& copy = QMatch3::CopyWidget(widgetTemplate->Owner(), grid);
            if (auto* widget = copy.GetComponent<QMatch3::QM3Target>()) widget->Init(*row, target.count);
        }
    }
    widgetTemplate->Owner().SetActive(false);
}

void QStartDialogBase::UpdateBoosters() {
    QPreBoosterItem* itemTemplate = boosterTemplate.Get();
    if (!itemTemplate) return;
    // The filtered and sorted list is built on the first call only.
    if (!_initedBooster) {
        _preBoosterList.clear();
        for (const auto& row : QTableManager::Instance().GetM3Booster().entries())
            if (row->Id().rfind("pre", 0) == 0) _preBoosterList.push_back(row);
        // Stable, so boosters with an equal Order keep their table order.
        std::stable_sort(_preBoosterList.begin(), _preBoosterList.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
        itemTemplate->Owner().SetActive(false);
    }
    engine::GameObject* grid = boosterGrid ? &boosterGrid->Owner() : itemTemplate->Owner().Parent();
    for (std::size_t i = 0; i < _preBoosterList.size(); ++i) {
        // Item i belongs to row i. With three rows the first call makes three copies and the next
        // makes none; if the item in slot 1 has been destroyed, that slot alone is filled again.
        if (i >= _boosterItemList.size() || !_boosterItemList[i]) {
            engine::GameObject& copy = QMatch3::CopyWidget(itemTemplate->Owner(), grid);
            copy.SetActive(true);
            auto* item = copy.GetComponent<QPreBoosterItem>();
            if (i >= _boosterItemList.size())
                _boosterItemList.emplace_back(item);
            else
                _boosterItemList[i] = engine::Ref<QPreBoosterItem>(item);
        }
        // Runs for old and new items alike, so a repeated call refreshes the whole row of
        // boosters.
        if (QPreBoosterItem* item = _boosterItemList[i].Get()) {
            item->Init(std::to_string(_levelId));
            item->UpdateUI(*_preBoosterList[i], false);
        }
    }
    _initedBooster = true;
}

POMVALE_COMPONENT(QStartDialogBase, "QStartDialogBase", QGameDialogBase)
