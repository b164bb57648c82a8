#pragma once

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/home/resources/QUserResLabel.h"

// The coin counter of the resource bars and of dialogs; its text sits on the same object.
class QUserCoinLabel : public QUserResLabel {
public:
    ItemType GetItemType() const override { return ItemType::COIN; }

    engine::Ref<engine::UiText> label;

protected:
    void Start() override;
};
