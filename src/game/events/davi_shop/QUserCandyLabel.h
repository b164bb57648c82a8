#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

// The player's candies to spend, on the text of its own object; it follows every change.
class QUserCandyLabel : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder&) {}

    void Sync();

    engine::Ref<engine::UiText> label;

protected:
    void Start() override;
};
