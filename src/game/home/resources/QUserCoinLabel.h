#pragma once

#include "game/home/resources/QUserResLabel.h"

// The coin counter of the resource bars.
// TODO(feature): its label and count-up come with the resource bars.
class QUserCoinLabel : public QUserResLabel {
public:
    ItemType GetItemType() const override { return ItemType::COIN; }
};
