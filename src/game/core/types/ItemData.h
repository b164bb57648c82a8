#pragma once

// An item id of the "item" table and a count: arrays of it describe a grant of several items and
// the flight of their icons to the counters.
struct ItemData {
    int itemId = 0;
    int count = 0;

    friend bool operator==(const ItemData&, const ItemData&) = default;
};
