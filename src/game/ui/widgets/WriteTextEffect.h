#pragma once

#include <string>
#include <vector>

#include "engine/gui/UiText.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"

// Types the text of its label out character by character (a story line, a tutorial hint), then
// raises its finish hook.
class WriteTextEffect : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<WriteTextEffect>& c) {
        c.Field("charsPerSecond", &WriteTextEffect::charsPerSecond);
        c.Field("myEvent", &WriteTextEffect::myEvent);
    }

    // Shows the whole text at once and raises the finish hook.
    void Finish();
    bool IsActive() const { return isActive; }

    int charsPerSecond = 8;
    std::vector<std::string> myEvent;  // methods on this object or above it, from the template

protected:
    void Awake() override;
    void Update() override;

private:
    bool isActive = false;
    float timer = 0.0f;
    std::string words;
    engine::Ref<engine::UiText> mText;
};
