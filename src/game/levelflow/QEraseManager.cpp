/*
 * Answers look-ups for the match-3 play and decides two things about it: how strongly a play is
 * eased after failures, and which level a master play gets. Look-ups by element or target go from
 * a table row to a resource name to the atlas stored by Init, and answer null until Init has
 * succeeded. Those about the running play go through the registered controller and fall back to
 * zero or an empty string without one. The fail-protection rate is computed apart from its
 * application, so it can be asked for without touching a play's data.
 */
#include "game/levelflow/QEraseManager.h"

#include <algorithm>
#include <sstream>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QGameConfig.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/gametools/GameRulesContext.h"
#include "game/gametools/QGameTools.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QUICamera.h"

namespace QMatch3 {

void QEraseManager::Init() {
    QEraseManager* manager = Instance();
    QNewResourceManager* resources = QNewResourceManager::Instance();
    // With either singleton absent the atlas stays null, which the sprite look-ups treat as "no
    // sprite" rather than as an error.
    if (!manager || !resources) return;
    manager->_elementAtlas = resources->LoadFromAssetBundle<engine::SpriteAtlas>(kAtlasBundle, kAtlasName);
}

std::shared_ptr<const engine::Sprite> QEraseManager::GetElementSprite(std::string_view name) const {
    if (name.empty() || !_elementAtlas) return nullptr;
    return _elementAtlas->Find(name);
}

std::shared_ptr<const engine::Sprite> QEraseManager::GetElementResource(QElementName name) const {
    auto row = QTableManager::Instance().GetM3ElementByID(name);
    if (!row) return nullptr;
    // The atlas name is built from two parts, the row's resource and a suffix chosen by the
    // element's group, so a new group needs its suffix in QEraseDefine and a matching atlas entry.
    return GetElementSprite(row->Resource() +
                            std::string(QEraseDefine::GetElementResourceSuffix(row->Group())));
}

std::shared_ptr<const engine::Sprite> QEraseManager::GetTargetResource(QLvTarget target) const {
    auto row = QTableManager::Instance().GetM3GoalByID(target);
    if (!row) return nullptr;
    // Here the suffix follows from the target itself, not from a group as for elements.
    return GetElementSprite(row->Resource() + std::string(QEraseDefine::GetElementResourceSuffix(target)));
}

std::string QEraseManager::GetElementPrefab(const QEraseElement& element) {
    if (element.HasSubscript()) return element.param();
    return element.cfg().Template() + std::string(QEraseDefine::GetElementResourceSuffix(element.group()));
}

glm::vec3 QEraseManager::GetWorldPosByCoordinate(glm::vec2 cell) const {
    const QEraseMapBoard* board = _eraseController ? _eraseController->eraseMapBoard() : nullptr;
    return board ? board->Coordinate2WordPos(cell.x, cell.y) : glm::vec3(0.0f);
}

std::string QEraseManager::GetSubscriptElementIcon() const {
    // The runtime and its extra data are checked one after the other, because a controller may be
    // registered while either of them is null.
    if (!_eraseController || !_eraseController->eraseRuntime()) return {};
    const auto& extra = _eraseController->eraseRuntime()->extraMapData;
    if (!extra) return {};
    auto row = QTableManager::Instance().GetItemByID(extra->subscriptItemId());
    return row ? row->Icon() : std::string();
}

engine::Camera* QEraseManager::match3Camera() {
    QUICamera* camera = QUICamera::Instance();
    return camera ? camera->UICamera() : nullptr;
}

bool QEraseManager::IsM3Finished() {
    const auto& rows = QTableManager::Instance().GetLevel().entries();
    const QUserData* player = gamerules::Player();
    if (rows.empty() || !player) return false;
    // Two conditions are needed: the player stands on the last row's id, and that same level is
    // the finished one. Standing on the last level without having finished it answers false. The
    // table's rows are taken to be in level order, since the last entry stands for the highest
    // level.
    return player->GetLevel() == player->GetFinishedLevel() && player->GetLevel() == rows.back()->Id();
}

// --- Fail protection ---

namespace {

constexpr float kProtectFloor = 0.5f;      // a hard level's strongest rate, and an ordinary level's
constexpr float kProtectHardStart = 0.7f;  // a hard level's rate at its threshold
constexpr float kProtectStep = 0.1f;       // per failed play beyond the threshold
constexpr float kProtectHelp = 0.6f;       // the eased-difficulty help, and its cap

void DebugValue(const std::string& key, const std::string& value) {
    if (QEventManager* events = QEventManager::Instance())
        events->Send(GameEvents::DebugSetValue::Create(key, value));
}

// A stream prints 0.6 as "0.6", where std::to_string would give "0.600000"; the debug text stays
// short.
std::string RateText(float rate) {
    std::ostringstream text;
    text << rate;
    return text.str();
}

}  // namespace

// The result is a rate above zero, or -1 for no protection. For a hard level with threshold 5 and
// no help, 5 failures give 0.7, 6 give 0.6, and 7 or more give 0.5. With the help on, the same
// level gives 0.6, 0.6 and 0.5.
float QEraseManager::ProtectRate(int userFailedCount, int cfgFailedCount, bool isHardLevel,
                                 bool optimizeExperience) {
    if (userFailedCount < cfgFailedCount) return optimizeExperience ? kProtectHelp : -1.0f;
    // A threshold below 1 switches the failure-based part off. Without this case a threshold of 0
    // would protect even a player who has not failed once.
    float base = cfgFailedCount < 1 ? -1.0f : kProtectFloor;
    if (cfgFailedCount >= 1 && isHardLevel)
        base = std::clamp(
            kProtectHardStart - kProtectStep * static_cast<float>(userFailedCount - cfgFailedCount),
            kProtectFloor, kProtectHardStart);
    const float help = optimizeExperience ? kProtectHelp : -1.0f;
    float rate = base > 0.0f ? base : help;
    // When both sources apply the smaller rate wins, so the help can lower a hard level's 0.7 to
    // 0.6 but does not raise a 0.5.
    if (base > 0.0f && optimizeExperience) rate = std::min(base, kProtectHelp);
    return rate;
}

float QEraseManager::OpenProtect(QEraseMapExtraData& extraMapData, const QEraseMapData& mapData,
                                 int userFailedCount, int cfgFailedCount, bool isHardLevel,
                                 bool optimizeExperience) {
    const float rate = ProtectRate(userFailedCount, cfgFailedCount, isHardLevel, optimizeExperience);
    // Leaving here keeps the extra data untouched, so a play without protection keeps its drop
    // weights as they were.
    if (rate <= 0.0f) {
        if (QGameConfig::IsAlpha()) DebugValue("m3protect", "disable");
        return rate;
    }
    // The debug text below is put together after this call, so it lists the weights the extra data
    // holds once the rate has been handed over.
    extraMapData.OpenProtect(rate);
    if (QGameConfig::IsAlpha()) {
        std::string text =
            "failCount= " + std::to_string(userFailedCount) + ", protectRate= " + RateText(rate) + ": ";
        for (const auto& [creator, weights] : extraMapData.defaultDropWeightModify2()) {
            for (const auto& [element, weight] : weights) {
                const std::string name(base::EnumName(element));
                // The old weight stays 0 when the map has no table for this creator or the table
                // does not list the element.
                int oldWeight = 0;
                if (const QEraseMapData::CreatorData* table = mapData.FindCreator(creator))
                    for (const auto& entry : table->elements)
                        if (entry.k == name) {
                            oldWeight = entry.v;
                            break;
                        }
                auto row = QTableManager::Instance().GetM3ElementByID(element);
                text += std::to_string(creator) + " " + (row ? row->Note() : name) + ": " +
                        std::to_string(oldWeight) + "->" + RateText(weight) + " ";
            }
        }
        DebugValue("m3protect", text);
    }
    return rate;
}

// --- Master level pick ---

int QEraseGameHelper::GetMasterLevelId() {
    QUserData* player = gamerules::Player();
    if (!player) return 0;
    QM3UserData& m3 = player->m3UserData();
    const int failed = m3.masterFailedLevel();
    // The remembered level is cleared here and read again below, so a level of either kind falls
    // through to the random pick.
    if (failed > 0 && (QGameTools::IsBonusLevel(failed) || QGameTools::IsSaveLilyLevel(failed)))
        m3.SetMasterFailedLevel(0);
    if (m3.masterFailedLevel() > 0) {
        base::Log::Warning("masterLevelId = " + std::to_string(m3.masterFailedLevel()));
        return m3.masterFailedLevel();
    }
    // Every hard level passed: the passed list starts over, once, so that a table without a single
    // candidate answers none instead of looking for ever.
    for (int round = 0; round < 2; ++round) {
        // The list is built afresh in each round, because clearing the passed levels makes rows
        // eligible that the first round skipped.
        std::vector<int> candidates;
        for (const auto& row : QTableManager::Instance().GetLevel().entries()) {
            // The limit itself still counts as hard: a win rate of 0.4 stays a candidate and 0.41
            // does not.
            if (row->WinRate() > 0.4f || row->LevelFile().ends_with("bonus") ||
                QGameTools::IsSaveLilyLevel(row->Id()))
                continue;
            const auto& passed = m3.masterLevels();
            if (std::find(passed.begin(), passed.end(), row->Id()) == passed.end())
                candidates.push_back(row->Id());
        }
        if (!candidates.empty()) {
            // The pick is returned without being stored in the player's record, so two calls in a
            // row can answer different levels.
            const int id = candidates[static_cast<std::size_t>(
                base::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
            base::Log::Info("masterLevelId = " + std::to_string(id));
            return id;
        }
        // Clearing after the first round alone is enough: the second round then sees an empty
        // passed list, and if it still finds nothing, the table has no candidate.
        if (round == 0) m3.ClearMasterLevels();
    }
    return 0;
}

QAnimationPlayer* QEraseManager::animPlayer() {
    // Looking on the owner first keeps one animation clock per manager; adding a component on each
    // call would split running animations over several clocks.
    if (QAnimationPlayer* player = Owner().GetComponent<QAnimationPlayer>()) return player;
    return &Owner().AddComponent<QAnimationPlayer>();
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseManager, "QMatch3.QEraseManager", QComponentBase)
