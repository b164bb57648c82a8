#pragma once

#include "base/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentClass.h"

// Keeps the button on its object from being tapped twice in a row: after each click the button
// rests for `cdTime` seconds of game time.
class QButtonCoolDown : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<QButtonCoolDown>& c) {
        c.Field("cdTime", &QButtonCoolDown::cdTime);
    }

    float cdTime = 1.0f;

protected:
    void Start() override;
    void OnEnable() override;

private:
    base::Connection _click;
};
