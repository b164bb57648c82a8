#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// The player's name as it stands (never translated) on the text of its own object.
class QUserNameLabel : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder&) {}

    engine::UiText* label() const { return _label.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::UiText> _label;
};
