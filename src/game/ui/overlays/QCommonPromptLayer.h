#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/types/ItemData.h"
#include "game/core/types/ItemType.h"

namespace engine {
struct Image;
class Sprite;
}  // namespace engine
class QUserResourceTarget;

// The overlay above every dialog for the life of the game: short tips, the loading screen that
// covers a scene change, and gems and energy flying as icons to their counters.
class QCommonPromptLayer : public QComponentBase {
public:
    using LoadingType = GameEvents::LoadingFade::LoadingType;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("root", &QCommonPromptLayer::root);
        c.Field("tip", &QCommonPromptLayer::tip);
        c.Field("tipLabel", &QCommonPromptLayer::tipLabel);
        c.Field("gemEffect", &QCommonPromptLayer::gemEffect);
        c.Field("energyEffect", &QCommonPromptLayer::energyEffect);
        c.Field("screenFade", &QCommonPromptLayer::screenFade);
        c.Field("backgroundImage", &QCommonPromptLayer::backgroundImage);
        c.Field("blurBg", &QCommonPromptLayer::blurBg);
    }

    // Sequence ids; the end of a level keeps the last two running.
    static constexpr const char* kTipId = "ShowTip";
    static constexpr const char* kFadeId = "screen_fade_tween";
    static constexpr const char* kFlyId = "prompt_fly_res";
    static constexpr float kTipSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.45f;
    static constexpr float kBlurSeconds = 0.5f;
    static constexpr float kMaxBlur = 3.0f;

    void ShowTip(const std::string& text);
    void CloseTip();
    void LoadingFade(LoadingType type, std::function<void(std::function<void()>)> fadeIn,
                     std::function<void()> fadeOut, std::function<void()> startFadeOut);
    void PlayAddItemsAnimation(const std::vector<ItemData>& items,
                               const std::vector<glm::vec3>& startPositions,
                               std::function<void(int)> onFinish);
    void FlyResource(ItemData item, glm::vec3 fromPos, std::function<void(int)> onFinish);
    QUserResourceTarget* GetTargetByFlyType(ItemType itemType);
    // `pixels` stand in for a picture that keeps none on the CPU, so that its blurred copy can be made.
    void SetBackgroundSprite(std::shared_ptr<const engine::Sprite> sprite,
                             const engine::Image* pixels = nullptr);
    void ReleaseSprite();

    // The blur strength of the loading screen, 0 (sharp) to 3: the blurred copy's opacity is a third of it.
    float BlurSize() const { return _blurSize; }
    void SetBlurSize(float size);

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::RectTransform> tip;
    engine::Ref<engine::UiText> tipLabel;
    engine::Ref<engine::GameObject> gemEffect;
    engine::Ref<engine::GameObject> energyEffect;
    engine::Ref<engine::ClipAnimation> screenFade;
    engine::Ref<engine::UiImage> backgroundImage;
    engine::Ref<engine::UiImage> blurBg;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartFadeOut(LoadingType type, std::function<void()> startFadeOut, std::function<void()> fadeOut);
    void AnimateBlur(float to);
    void TakeBackground(LoadingType type);

    engine::Ref<engine::GameObject> tipGo;
    engine::Ref<engine::ClipAnimation> tipAnimation;
    glm::vec2 tipAnchorPos{0.0f};
    std::string _spritePath;
    float _blurSize = 0.0f;
};
