/*
 * Fills one reward view from a DropItem: the table row of its item id gives the icon and the type,
 * and the type decides how the count reads and whether a badge or a piece picture is added. Piece
 * pictures are loaded through CommonUtils and held under one release key, which is given back
 * before the next piece picture is loaded and when the view is destroyed.
 */
#include "game/ui/widgets/QCommonItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

void SetCount(engine::UiText& label, const std::string& text, engine::TextAnchor alignment) {
    label.SetText(text);
    label.SetAlignment(alignment);
}

}  // namespace

void QCommonItem::SetNormalItem(const DropItem& dropItem, bool needFx) {
    // Hidden first because the view may have shown an unlimited booster before; only that type
    // turns the badge on again below.
    if (engine::GameObject* mark = unlimitedBoosterMark.Get()) mark->SetActive(false);
    // Without a row the icon and count stay as they were; only the badge and the glow change.
    auto row = QTableManager::Instance().GetItemByID(dropItem.itemId);
    if (row) {
        engine::UiImage* image = icon.Get();
        if (image && !row->Icon().empty()) {
            if (auto* resources = QNewResourceManager::Instance())
                image->SetSprite(resources->LoadFromAssetBundle<engine::Sprite>("common", row->Icon()));
        }
        const std::string times = "x" + std::to_string(dropItem.count);
        engine::UiText* label = num.Get();
        switch (row->Type()) {
            case ItemType::GEM:
            case ItemType::CANDY:
                if (label) SetCount(*label, times, engine::TextAnchor::MiddleCenter);
                break;
            case ItemType::UNLIMITED_ENERGY:
            case ItemType::UNLIMITED_BOOSTER:
                // For unlimited items the count is a length of time, so it is shown as a duration
                // and not as "x" and a number.
                if (label)
                    SetCount(*label, CommonUtils::UnlimitedEnergyDurationToHMS(dropItem.count),
                             engine::TextAnchor::MiddleCenter);
                if (row->Type() == ItemType::UNLIMITED_BOOSTER)
                    if (engine::GameObject* mark = unlimitedBoosterMark.Get()) mark->SetActive(true);
                break;
            case ItemType::BACKGROUND_F:
                if (label) SetCount(*label, times, engine::TextAnchor::MiddleCenter);
                // Called after the item's own icon is set, so the piece picture replaces it. Here
                // param1 is a background id, for AVATAR_F an avatar id.
                SetBackgroundFragmentItem(dropItem.param1);
                break;
            case ItemType::AVATAR_F:
                if (label) SetCount(*label, times, engine::TextAnchor::MiddleCenter);
                SetAvatarFragmentItem(dropItem.param1);
                break;
            default:
                // Other items align their count to the right, so a count of 5 reads "x5" at that
                // edge.
                if (label) SetCount(*label, times, engine::TextAnchor::MiddleRight);
                break;
        }
    }
    if (engine::GameObject* glow = fx.Get()) glow->SetActive(needFx);
}

void QCommonItem::SetBackgroundFragmentItem(int fragmentId) {
    auto row = QTableManager::Instance().GetBackgroundsByID(fragmentId);
    if (row) ShowPiecePicture("Background/Icon/" + row->PuzzleIcon(), row->PuzzleIcon());
}

void QCommonItem::SetAvatarFragmentItem(int avatarId) {
    auto row = QTableManager::Instance().GetPlayerAvatarByID(avatarId);
    if (row) ShowPiecePicture("Avatar/Icon/" + row->PuzzleIcon(), row->PuzzleIcon());
}

void QCommonItem::ShowPiecePicture(const std::string& bundle, const std::string& picture) {
    // One picture per view: a view filled again gives its earlier piece back first.
    ReleasePiecePicture();
    auto sprite = CommonUtils::LoadRawSprite(bundle, picture, false, false);
    // Kept even when no sprite came back, so a failed load is released like any other.
    _spritePath = bundle + picture;
    // Without its picture the piece keeps the item's own icon rather than showing nothing.
    if (engine::UiImage* image = icon.Get(); image && sprite) image->SetSprite(sprite);
}

void QCommonItem::ReleasePiecePicture() {
    if (_spritePath.empty()) return;
    CommonUtils::UnloadRawSprite(_spritePath);
    // An empty key means nothing is held, so a second release does nothing.
    _spritePath.clear();
}

void QCommonItem::OnDestroy() {
    ReleasePiecePicture();
    QComponentBase::OnDestroy();
}

POMVALE_COMPONENT(QCommonItem, "QCommonItem", QComponentBase)
