#pragma once

// One entry of a reward: an item id of the "item" table and a count (for unlimited energy and
// boosters a duration in seconds). A jigsaw piece carries its puzzle's id in param1 and the piece
// index in param2, and a count of 1.
struct DropItem {
    int itemId = 0;
    int count = 0;
    int param1 = 0;
    int param2 = 0;
};
