// The game rules of the network check and of the player's avatar, name, avatar price and
// background picture.

#include "game/gametools/QGameTools.h"
#include "game/gametools/GameRulesContext.h"

#include "base/Clocks.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Sprite.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/config/QTableManager.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/playerdata/QUserData.h"
#include "game/ui/localization/CommonUtilsLocalization.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/overlays/QMainWaitingDialog.h"
#include "game/ui/pictures/CommonUtilsPictures.h"
#include "game/ui/resources/QNewResourceManager.h"
#include "sdk/native/Native.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

using gamerules::Player;

bool IsReachable() {
    return sdk::NativeService::IsInstalled() && sdk::NativeService::Get().IsInternetReachable();
}

std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& bundle, const std::string& name) {
    QNewResourceManager* resources = QNewResourceManager::Instance();
    return resources ? resources->LoadFromAssetBundle<engine::Sprite>(bundle, name) : nullptr;
}

// The name-table column of a language: the first column, in column order, whose member name
// holds the code, so that "CH" reads the CHS names; none for a code no column holds.
int NameColumnOf(std::string_view code) {
    if (code.empty()) return QTablePlayerName::INVLAID_INDEX;
    for (const auto& [value, name] : QTablePlayerName::ID_NAMES) {
        if (value == QTablePlayerName::INVLAID_INDEX || value == QTablePlayerName::ID_ID ||
            value == QTablePlayerName::MAX_RECORD)
            continue;
        if (name.find(code) != std::string_view::npos) return value;
    }
    return QTablePlayerName::INVLAID_INDEX;
}

}  // namespace

void QGameTools::CheckNetwork(std::function<void(bool)> callback) {
    if (IsReachable()) {
        if (callback) callback(true);
        return;
    }
    QMainWaitingDialog::ShowWaiting();
    // A short wait of varying length, so that the player sees the game try before it gives up.
    const float wait = base::Random::Shared().Range(2.0f, 5.0f);
    BehaviourExt::Delay(QGameRuntime::Instance(), wait, [callback = std::move(callback)] {
        QMainWaitingDialog::HideWaiting();
        const bool reachable = IsReachable();
        if (!reachable) CommonUtils::Prompt("TID_CODE_FB_NET_ERROR");
        if (callback) callback(reachable);
    });
}

bool QGameTools::IsLongTimeOffline() { return disableCount >= 30; }

void QGameTools::ShowAvatar(engine::UiImage* avatarImage, int avatarId, const std::string& avatarUrl) {
    if (!avatarImage) return;
    avatarImage->SetOverrideSprite(nullptr);
    avatarImage->SetSprite(nullptr);
    if (avatarId != FACEBOOK_AVATAR_ID) {
        if (auto row = QTableManager::Instance().GetPlayerAvatarByID(avatarId)) {
            if (auto sprite = LoadSprite("Avatar/Small/" + row->Icon(), row->Icon())) {
                avatarImage->SetSprite(sprite);
                return;
            }
        }
    }
    avatarImage->SetSprite(LoadSprite("Avatar/Small/avatar1", "avatar1"));
    if (!avatarUrl.empty()) CommonUtils::OverrideSpriteByURL(*avatarImage, avatarImage, avatarUrl, true);
}

void QGameTools::ShowAvatarFrame(engine::UiImage* avatarFrameImage, int) {
    if (!avatarFrameImage) return;
    avatarFrameImage->SetOverrideSprite(nullptr);
    avatarFrameImage->SetSprite(nullptr);
}

std::string QGameTools::GetRandomPlayerName() {
    const auto& rows = QTableManager::Instance().GetPlayerName().entries();
    if (rows.empty()) return {};
    // A new record is named before the language is set up; it then takes the English names.
    QLocalizationManager* localization = QLocalizationManager::Existing();
    const std::string code = base::ToUpperInvariant(localization ? localization->CurrentLang()
                                                                 : QLocalizationManager::DEFAULT_LANG);
    const int column = NameColumnOf(code);

    // Seeded from the clock's millisecond and put back afterwards: the pick is repeatable within a
    // millisecond and leaves the game's own sequence of draws alone.
    base::Random& random = base::Random::Shared();
    const base::RandomState saved = random.State();
    random.Seed(static_cast<std::uint32_t>(base::Clocks::WallUnixMilliseconds() % 1000));
    const int index = random.Range(0, static_cast<int>(rows.size()));
    random.SetState(saved);

    const QTablePlayerName::Entry& row = *rows[static_cast<std::size_t>(index)];
    if (column > 0 && column < static_cast<int>(row.strCol.size()))
        return row.strCol[static_cast<std::size_t>(column)];
    return row.EnName();
}

int QGameTools::AvatarPrice(int price, int collectedPieces, int pieces) {
    // An avatar without pieces cannot be part-collected: it costs its full price.
    const float collected =
        pieces > 0 ? static_cast<float>(collectedPieces) / static_cast<float>(pieces) : 0.0f;
    const float value = std::nearbyint(static_cast<float>(price) * (1.0f - collected));
    return std::max(0, static_cast<int>(value));
}

int QGameTools::GetAvatarPrice(int avatarId) {
    auto row = QTableManager::Instance().GetPlayerAvatarByID(avatarId);
    if (!row) return 0;
    QUserData* player = Player();
    const int collected = player ? player->collectionData().GetAvatarFragmentCount(avatarId) : 0;
    return AvatarPrice(row->Price(), collected, row->Fragment());
}

std::shared_ptr<const engine::Sprite> QGameTools::GetBackgroundSprite(
    int backgroundId, std::optional<std::string>& spritePath) {
    spritePath.reset();
    auto row = QTableManager::Instance().GetBackgroundsByID(backgroundId);
    if (!row) return nullptr;
    return GetBackgroundSprite(row->BigRes(), spritePath);
}

std::shared_ptr<const engine::Sprite> QGameTools::GetBackgroundSprite(
    std::string_view spriteName, std::optional<std::string>& spritePath) {
    const std::string bundle = "Background/Big/" + std::string(spriteName);
    spritePath = bundle + std::string(spriteName);
    return CommonUtils::LoadRawSprite(bundle, spriteName, true, false);
}
