#include "game/home/resources/LabelUpdateAnimCommon.h"

#include "engine/anim/Tweens.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/home/resources/QUserResLabel.h"

void LabelUpdateAnimCommon::Run(QUserResLabel* owner, engine::UiText& label, std::int64_t from,
                                std::int64_t to, const std::string& formatString) {
    label.SetText(FormatResourceCount(from, formatString));
    if (_action) _action->Kill();
    engine::Ref<engine::UiText> target(&label);
    auto shown = std::make_shared<std::int64_t>(from);
    auto tween = engine::Tweens::ToInt([shown] { return *shown; },
                                       [shown, target, formatString](const std::int64_t& value) {
                                           *shown = value;
                                           if (engine::UiText* text = target.Get())
                                               text->SetText(FormatResourceCount(value, formatString));
                                       },
                                       to, duration);
    tween->SetTarget(label.Owner());
    // The tween holds no reference back to this style, which the label drops once it ran.
    std::weak_ptr<engine::Tween> running = tween;
    tween->OnComplete([running] { (void)running; });
    _action = tween;
    if (owner) owner->OnRunLabelSyncAnim();
}
