#pragma once

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/base/QComponentBase.h"

// The candy shop's panel in a level dialog: a tap shows how the shop works over a mask, and a tap
// on the mask puts it away.
class QDaviShopEventInfo : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("info", &QDaviShopEventInfo::info);
        c.Field("mask", &QDaviShopEventInfo::mask);
        c.Method("OnClick", &QDaviShopEventInfo::OnClick);
        c.Method("OnMask", &QDaviShopEventInfo::OnMask);
    }

    void OnClick();
    void OnMask();

    engine::Ref<engine::GameObject> info;
    engine::Ref<engine::GameObject> mask;

protected:
    void Start() override;

private:
    void Show(bool shown);
};
