#pragma once

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

// A red dot on a button: it sits at the button's top right.
class QRedPoint : public QComponentBase {
public:
    static constexpr float kOffset = 40.0f;

protected:
    void Start() override;
};
