#include "game/match3/view/LilyInMatch3.h"

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/GameObject.h"

namespace QMatch3 {

void LilyInMatch3::Init(glm::vec2 localPos, QDirection dir) {
    engine::TweenManager::Instance().KillByTarget(Owner(), false);
    GetTransform().SetLocalPosition(glm::vec3(localPos, 0.0f));
    Stand(dir);
}

void LilyInMatch3::Stand(QDirection dir) {
    GetTransform().SetLocalScale({dir == QDirection::RIGHT ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void LilyInMatch3::Walk(glm::vec2 mapPos, float duration) {
    GetTransform().SetLocalScale({mapPos.x > GetTransform().LocalPosition().x ? 1.0f : -1.0f, 1.0f, 1.0f});
    engine::Tweens::LocalMove(GetTransform(), mapPos, duration)->SetEase(engine::Ease::Linear);
}

void LilyInMatch3::Climb(glm::vec2 mapPos, float duration) {
    engine::Tweens::LocalMove(GetTransform(), mapPos, duration);
}

void LilyInMatch3::Success() {}

void LilyInMatch3::DoFade(float) {}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::LilyInMatch3, "QMatch3.LilyInMatch3", QComponentBase)
