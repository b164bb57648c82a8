#include "game/levelflow/QEraseManager.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentClass.h"
#include "game/config/QTableManager.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"

namespace QMatch3 {

void QEraseManager::Init() {
    QEraseManager* manager = Instance();
    QNewResourceManager* resources = QNewResourceManager::Instance();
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
    return GetElementSprite(row->Resource() +
                            std::string(QEraseDefine::GetElementResourceSuffix(row->Group())));
}

std::shared_ptr<const engine::Sprite> QEraseManager::GetTargetResource(QLvTarget target) const {
    auto row = QTableManager::Instance().GetM3GoalByID(target);
    if (!row) return nullptr;
    return GetElementSprite(row->Resource() + std::string(QEraseDefine::GetElementResourceSuffix(target)));
}

std::string QEraseManager::GetElementPrefab(const QEraseElement& element) {
    if (element.HasSubscript()) return element.param();
    return element.cfg().Template() + std::string(QEraseDefine::GetElementResourceSuffix(element.group()));
}

glm::vec3 QEraseManager::GetWorldPosByCoordinate(glm::vec2 cell) const {
    // TODO(feature): with the level controller, the board view's world place of the cell.
    (void)cell;
    return glm::vec3(0.0f);
}

QAnimationPlayer* QEraseManager::animPlayer() {
    if (QAnimationPlayer* player = Owner().GetComponent<QAnimationPlayer>()) return player;
    return &Owner().AddComponent<QAnimationPlayer>();
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseManager, "QMatch3.QEraseManager", QComponentBase)
