#pragma once

// What the story is showing now, for the parts of the game that stay out of its way.
// TODO(feature): set by the story player when it lands; 0 while no story is shown.
struct QStoryHelper {
    inline static int currentStoryId = 0;
};
