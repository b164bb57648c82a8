/*
 * Fills a chooser row from one record, writing each figure only if its label reference resolves,
 * so a row lacking a label still shows the others; the title is left untouched.
 */
#include "game/playerdata/UserItem.h"

#include <string>

#include "engine/scene/ComponentClass.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QUserData.h"

void UserItem::Show(const QUserData* record) {
    if (!record) return;
    if (engine::UiText* text = level.Get()) text->SetText(std::to_string(record->GetLevel()));
    if (engine::UiText* text = coin.Get()) text->SetText(std::to_string(record->GetCoins()));
    if (engine::UiText* text = gem.Get()) text->SetText(std::to_string(record->GetGems()));
    if (engine::UiText* text = energy.Get()) text->SetText(std::to_string(record->energyData().curValue()));
}

POMVALE_COMPONENT(UserItem, "UserItem", QComponentBase)
