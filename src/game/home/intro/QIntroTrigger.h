#pragma once

#include <optional>
#include <string>

#include "base/EnumNames.h"

// What offers the tutorial steps their chance to run: a kind of moment of the game and the text
// that tells one such moment from another (a dialog's name, a level id, a booster id, ...). Steps
// compare both ignoring case; a trigger without a parameter matches only a step without one.
class QIntroTrigger {
public:
    POMVALE_NESTED_ENUM(TriggerType, int, DialogPush = 0, StepFinish = 1, EraseStartAnimationDone = 2,
                        DialogPopFinish = 3, BoosterUnlock = 4, GetFriend = 5, ManualTrigger = 6, ToHome = 7,
                        MapAreaChanged = 8)

    TriggerType type = TriggerType::DialogPush;
    std::optional<std::string> param;

    static QIntroTrigger PushDialog(std::string dialogName);
    static QIntroTrigger OneStepFinish(std::string stepName);
    static QIntroTrigger EraseStartAnimationDone(int levelId);
    static QIntroTrigger PopDialogFinish(std::string dialogName);
    // No booster (a level without one) gives a trigger without a parameter.
    static QIntroTrigger BoosterUnlock(std::optional<std::string> boosterId);
    static QIntroTrigger GetFriend(int friendId);
    static QIntroTrigger ManualTrigger(std::string introName);
    static QIntroTrigger ToHome();
    // The level file's name and the new sub-area, joined as "<file>_<index>".
    static QIntroTrigger MapAreaChanged(std::string param);

private:
    QIntroTrigger(TriggerType type_, std::optional<std::string> param_)
        : type(type_), param(std::move(param_)) {}
};
