#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/Singleton.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/ui/resources/QNewResourceManager.h"

class QEraseElement;
class QEraseMapData;
class QEraseMapExtraData;

namespace engine {
class Camera;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace QMatch3 {

class QAnimationPlayer;
class QEraseMapController;

// The one place where the game finds the play in progress, and the board's look-ups: the element
// and target sprites of the element atlas, an element's view template and the world place of a
// board cell. It loads the board's template for each play, decides a play's fail protection, and
// hosts the frame-driven skip of the bonus time (started here so that it outlives the win banner).
class QEraseManager : public Singleton<QEraseManager> {
public:
    static constexpr const char* kAtlasBundle = "match3atlas";
    static constexpr const char* kAtlasName = "elements";

    // Loads the element atlas (the start-up list calls it once).
    static void Init();

    QEraseMapController* eraseController() const { return _eraseController; }
    void SetEraseController(QEraseMapController* controller) { _eraseController = controller; }
    bool IsInM3() const { return _eraseController != nullptr; }
    // Every level of the level table is cleared: the current level is the finished one and the
    // table's last. False for an empty table.
    static bool IsM3Finished();
    bool isEditor = false;
    void MarkEditor() { isEditor = true; }
    // Settable; nothing in the game reads it.
    bool isInChallengeM3 = false;

    // Sprites of the element atlas; null for an empty name, a name the atlas lacks or a kind
    // without a row.
    std::shared_ptr<const engine::Sprite> GetElementSprite(std::string_view name) const;
    std::shared_ptr<const engine::Sprite> GetElementResource(QElementName name) const;
    std::shared_ptr<const engine::Sprite> GetTargetResource(QLvTarget target) const;
    // The view template of a board element: a piece carrying a subscript item answers its
    // parameter, any other its row's template with its group's suffix.
    static std::string GetElementPrefab(const QEraseElement& element);
    // The sprite name (bundle "common") of the subscript item the play's pieces carry; "" outside a
    // play or without one.
    std::string GetSubscriptElementIcon() const;
    // The animation clock on this manager's object, made on first use; the headless runners hand
    // it what their board-less catalogue answers.
    QAnimationPlayer* animPlayer();
    // The world place of a cell on the board in play, zero outside a play.
    glm::vec3 GetWorldPosByCoordinate(glm::vec2 cell) const;
    // The camera the board and its dialogs are drawn with.
    static engine::Camera* match3Camera();

    // Fail protection of a play: after enough failed normal plays in a row (userFailedCount, this
    // play not counted) against the level's threshold (cfgFailedCount), or with the eased-difficulty
    // help on, the play's generators make the rarest non-target colours rarer still. Answers the
    // rate applied, or a value of 0 or less when the play gets none.
    static float OpenProtect(QEraseMapExtraData& extraMapData, const QEraseMapData& mapData,
                             int userFailedCount, int cfgFailedCount, bool isHardLevel,
                             bool optimizeExperience);
    // The rate alone, as OpenProtect decides it; 0 or less for none.
    static float ProtectRate(int userFailedCount, int cfgFailedCount, bool isHardLevel,
                             bool optimizeExperience);
    static void SetExtraMapDataCommonParam(QEraseMapExtraData&) {}

    // The board template "Game_Map_Board" of bundle "match3ui" with a board component of type T
    // added; null, logged, when the template is missing.
    template <typename T>
    T* LoadMapBoard() {
        QNewResourceManager* resources = QNewResourceManager::Instance();
        engine::GameObject* board =
            resources ? resources->LoadFromAssetBundle("match3ui", "Game_Map_Board", true) : nullptr;
        if (!board) {
            base::Log::Error("Load map Game_Map_Board failed!");
            return nullptr;
        }
        return &board->AddComponent<T>();
    }

private:
    QEraseMapController* _eraseController = nullptr;
    std::shared_ptr<const engine::SpriteAtlas> _elementAtlas;
};

// Picks the level of a master play.
class QEraseGameHelper {
public:
    // A master level offered and not yet passed comes first (unless it has become a bonus or
    // save-Lily level); otherwise a random hard level (win rate at most 0.4, no bonus, no save-Lily)
    // not passed yet. When every candidate has been passed the passed list starts over once; with no
    // candidate at all the answer is 0.
    static int GetMasterLevelId();
};

}  // namespace QMatch3
