#pragma once

#include <memory>
#include <string>

#include "base/EnumNames.h"

// The kinds of moment that can start a story; rows of the "story" table name them in lower case.
POMVALE_ENUM(StoryTriggerType, int, beginning = 0, level = 1, home = 2, story = 3, debug = 4)

// What asks for a story: its kind and the parameter rows are matched against (a level id, the id
// of the row before, all in decimal).
class QStoryTrigger {
public:
    StoryTriggerType type = StoryTriggerType::beginning;
    std::string param;

    static std::shared_ptr<const QStoryTrigger> Beginning() { return Make(StoryTriggerType::beginning, {}); }
    static std::shared_ptr<const QStoryTrigger> Level(int level) {
        return Make(StoryTriggerType::level, std::to_string(level));
    }
    static std::shared_ptr<const QStoryTrigger> Home(int userLevel) {
        return Make(StoryTriggerType::home, std::to_string(userLevel));
    }
    static std::shared_ptr<const QStoryTrigger> Story(int finishedStoryId) {
        return Make(StoryTriggerType::story, std::to_string(finishedStoryId));
    }
    static std::shared_ptr<const QStoryTrigger> Debug(int storyId) {
        return Make(StoryTriggerType::debug, std::to_string(storyId));
    }

private:
    static std::shared_ptr<const QStoryTrigger> Make(StoryTriggerType type, std::string param) {
        auto trigger = std::make_shared<QStoryTrigger>();
        trigger->type = type;
        trigger->param = std::move(param);
        return trigger;
    }
};
