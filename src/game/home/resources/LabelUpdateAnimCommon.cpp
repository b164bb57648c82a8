/*
 * Counts a label from one number to the next with an integer tween. Run writes the starting
 * number, kills an earlier count, starts the new one and tells the owner straight away, not when
 * the count ends.
 */
#include "game/home/resources/LabelUpdateAnimCommon.h"

#include "engine/anim/Tweens.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/home/resources/QUserResLabel.h"

void LabelUpdateAnimCommon::Run(QUserResLabel* owner, engine::UiText& label, std::int64_t from,
                                std::int64_t to, const std::string& formatString) {
    label.SetText(FormatResourceCount(from, formatString));
    Stop();
    engine::Ref<engine::UiText> target(&label);
    // The tween's getter and setter share this number, and their captures keep it alive after Run
    // returns. It starts at the old value so the count does too.
    auto shown = std::make_shared<std::int64_t>(from);
    auto tween = engine::Tweens::ToInt([shown] { return *shown; },
                                       [shown, target, formatString](const std::int64_t& value) {
                                           *shown = value;
                                           if (engine::UiText* text = target.Get())
                                               text->SetText(FormatResourceCount(value, formatString));
                                       },
                                       to, duration);
    tween->SetTarget(label.Owner());
    // The tween ends with the label's object; the label keeps this style until its next change,
    // which stops the count if it still runs.
    _action = tween;
    if (owner) owner->OnRunLabelSyncAnim();
}

void LabelUpdateAnimCommon::Stop() {
    if (_action) _action->Kill();
    _action.reset();
}
