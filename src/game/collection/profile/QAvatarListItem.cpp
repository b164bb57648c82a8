/*
 * Fills one avatar cell from the tables and the player's collection, and reports a tap through the
 * callback given to Init. The cell switches only its own frames, so taking the selected frame off
 * another cell is left to whoever handles the callback.
 */
#include "game/collection/profile/QAvatarListItem.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QUserCollectionData.h"

POMVALE_COMPONENT(QAvatarListItem, "QAvatarListItem", QComponentBase)

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

bool QAvatarListItem::IsLocked(int avatarId) {
    auto row = QTableManager::Instance().GetPlayerAvatarByID(avatarId);
    // An unknown or unpriced avatar counts as unlocked. A priced one stays locked when there is no
    // player to ask.
    if (!row || row->Price() <= 0) return false;
    QUserData* player = gamerules::Player();
    return !(player && player->collectionData().IsAvatarCollected(avatarId));
}

void QAvatarListItem::Init(int avatarId, bool isSelected, bool isNew, SelectCallback onSelected) {
    _avatarId = avatarId;
    _onSelected = std::move(onSelected);
    const bool locked = IsLocked(avatarId);
    Show(lockFlag, locked);
    Show(lockGrey, locked);
    Show(redPoint, isNew);
    ShowSelected(isSelected);
    QUserData* player = gamerules::Player();
    QGameTools::ShowAvatar(avatarImage.Get(), avatarId, player ? player->GetAvatarUrl() : std::string());
}

void QAvatarListItem::ShowSelected(bool isSelected) {
    Show(normalFrame, !isSelected);
    Show(selectedFrame, isSelected);
}

void QAvatarListItem::OnSelected() {
    // The lock is not consulted, so a tap on a locked avatar reaches the callback too.
    ShowSelected(true);
    if (_onSelected) _onSelected(_avatarId);
    Show(redPoint, false);
    // Hiding the red point affects only this cell; the player's temporary list is updated as well.
    if (QUserData* player = gamerules::Player()) player->collectionData().RemoveTempAvatarList(_avatarId);
}
