#pragma once

#include "game/home/resources/QUserResLabel.h"

// The gem counter of the resource bars.
// TODO(feature): its label and count-up come with the resource bars.
class QUserGemLabel : public QUserResLabel {
public:
    ItemType GetItemType() const override { return ItemType::GEM; }
};
