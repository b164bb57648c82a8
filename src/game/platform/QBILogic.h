#pragma once

#include "game/core/base/QLogicBase.h"

// Turns the features' analytics events (BI_*) into calls of the tracking manager, the first logic
// the runtime makes.
class QBILogic : public QLogicBase {
public:
    void registerEvents() override;
};
