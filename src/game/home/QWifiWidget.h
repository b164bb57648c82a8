#pragma once

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

// The offline badge: shown while the app-flow logic reports no internet.
class QWifiWidget : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder&) {}

protected:
    void Start() override;
};
