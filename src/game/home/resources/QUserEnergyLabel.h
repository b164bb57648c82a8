#pragma once

#include "game/home/resources/QUserResLabel.h"

// The energy counter of the resource bars.
// TODO(feature): its label and count-up come with the resource bars.
class QUserEnergyLabel : public QUserResLabel {
public:
    ItemType GetItemType() const override { return ItemType::ENERGY; }
};
