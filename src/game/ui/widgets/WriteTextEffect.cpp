/*
 * Awake takes the label's text and empties the label, then Update puts back a growing prefix until
 * Finish shows the whole text and raises the template's methods.
 */
#include "game/ui/widgets/WriteTextEffect.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/widgets/TemplateHook.h"

void WriteTextEffect::Awake() {
    mText = engine::Ref<engine::UiText>(Owner().GetComponent<engine::UiText>());
    if (mText) {
        words = mText->GetText();
        mText->SetText("");
    }
    timer = 0.0f;
    isActive = true;
    // At least one character a second, since a rate of zero would never reach the end.
    charsPerSecond = std::max(1, charsPerSecond);
}

void WriteTextEffect::Update() {
    if (!isActive) return;
    // Characters are code points, so a letter of any script appears whole.
    const auto shown = static_cast<std::size_t>(std::trunc(timer * static_cast<float>(charsPerSecond)));
    // Strictly greater, so the full text is up before the finish: 4 characters at 8 a second are
    // complete at 0.5 s and finish once 0.625 s is reached.
    if (shown > base::CodePointCount(words)) {
        Finish();
        return;
    }
    if (mText) mText->SetText(std::string(base::TruncateCodePoints(words, shown)));
    timer += Owner().GetWorld().GetTime().DeltaTime();
}

void WriteTextEffect::Finish() {
    // Cleared before the hook runs, so Update does not finish a second time.
    isActive = false;
    timer = 0.0f;
    if (mText) mText->SetText(words);
    if (myEvent.empty()) return;
    try {
        TemplateHook{myEvent}.Raise(Owner());
    } catch (const std::exception& error) {
        base::Log::Exception("问题", error);
    }
}

POMVALE_COMPONENT(WriteTextEffect, "WriteTextEffect", engine::Component)
