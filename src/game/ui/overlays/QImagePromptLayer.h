#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// An overlay that shows queued picture prompts one at a time, each a child of the overlay named
// by the prompt's text, for two seconds.
class QImagePromptLayer : public QComponentBase {
public:
    struct PromptUnit {
        std::string text;
        std::function<void(const std::string&)> callback;
    };

    static void Describe(engine::ClassBuilder<QImagePromptLayer>&) {}

    static constexpr float kShowSeconds = 2.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    std::deque<PromptUnit> _promptTextQueue;
    engine::Ref<engine::GameObject> target;
};
