#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// Sits on the cover of a screen cut-out and hides it when it starts: the game draws around the
// safe area instead.
class IphoneXMaskLoader : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<IphoneXMaskLoader>&) {}

protected:
    void Start() override { Owner().SetActive(false); }
};
