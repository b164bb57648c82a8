#pragma once

// What the story is showing now, for the parts of the game that stay out of its way. Story ids
// start at 1; -1 means no story is shown.
// TODO(feature): set by the story player when it lands.
struct QStoryHelper {
    inline static int currentStoryId = -1;
};
