#pragma once

// What the story is showing now, for the parts of the game that stay out of its way (the back
// key, home paging, the hint timer). Story ids start at 1; -1 means no story is shown.
struct QStoryHelper {
    inline static int currentStoryId = -1;
};
