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

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace QMatch3 {

class QAnimationPlayer;
class QEraseMapController;

// The one place where the game finds the play in progress, and the board's look-ups: the element
// and target sprites of the element atlas, an element's view template and the world place of a
// board cell. It loads the board's template for each play.
class QEraseManager : public Singleton<QEraseManager> {
public:
    static constexpr const char* kAtlasBundle = "match3atlas";
    static constexpr const char* kAtlasName = "elements";

    // Loads the element atlas (the start-up list calls it once).
    static void Init();

    QEraseMapController* eraseController() const { return _eraseController; }
    void SetEraseController(QEraseMapController* controller) { _eraseController = controller; }
    bool IsInM3() const { return _eraseController != nullptr; }
    bool isEditor = false;
    void MarkEditor() { isEditor = true; }

    // Sprites of the element atlas; null for an empty name, a name the atlas lacks or a kind
    // without a row.
    std::shared_ptr<const engine::Sprite> GetElementSprite(std::string_view name) const;
    std::shared_ptr<const engine::Sprite> GetElementResource(QElementName name) const;
    std::shared_ptr<const engine::Sprite> GetTargetResource(QLvTarget target) const;
    // The view template of a board element: a piece carrying a subscript item answers its
    // parameter, any other its row's template with its group's suffix.
    static std::string GetElementPrefab(const QEraseElement& element);
    // The sprite name (bundle "common") of the subscript item the play's pieces carry; "" outside a
    // play or without one. TODO(feature): the play's extra data and its item row.
    std::string GetSubscriptElementIcon() const { return {}; }
    // The animation clock on this manager's object, made on first use; the headless runners hand
    // it what their board-less catalogue answers.
    QAnimationPlayer* animPlayer();
    // The world place of a cell on the board in play, zero outside a play.
    glm::vec3 GetWorldPosByCoordinate(glm::vec2 cell) const;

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

}  // namespace QMatch3
