#pragma once

#include "game/core/base/QComponentBase.h"

// Base of the logic components that the runtime creates at start-up, one scene object each. A
// logic registers its listeners and observable values in registerEvents, which runs inside the
// call that adds it, so they exist as soon as it does.
class QLogicBase : public QComponentBase {
public:
    virtual void registerEvents() {}

protected:
    void Awake() override { registerEvents(); }
};
