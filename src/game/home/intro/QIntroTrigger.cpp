/*
 * Pairs a trigger type with the text that singles out one moment of that kind; numeric ids are
 * written as decimal text, so level 12 becomes "12" and compares as a string.
 */
#include "game/home/intro/QIntroTrigger.h"

QIntroTrigger QIntroTrigger::PushDialog(std::string dialogName) {
    return {TriggerType::DialogPush, std::move(dialogName)};
}

QIntroTrigger QIntroTrigger::OneStepFinish(std::string stepName) {
    return {TriggerType::StepFinish, std::move(stepName)};
}

QIntroTrigger QIntroTrigger::EraseStartAnimationDone(int levelId) {
    return {TriggerType::EraseStartAnimationDone, std::to_string(levelId)};
}

QIntroTrigger QIntroTrigger::PopDialogFinish(std::string dialogName) {
    return {TriggerType::DialogPopFinish, std::move(dialogName)};
}

// An empty optional passes through unchanged, which is how a trigger ends up with no parameter at
// all.
QIntroTrigger QIntroTrigger::BoosterUnlock(std::optional<std::string> boosterId) {
    return {TriggerType::BoosterUnlock, std::move(boosterId)};
}

QIntroTrigger QIntroTrigger::GetFriend(int friendId) {
    return {TriggerType::GetFriend, std::to_string(friendId)};
}

QIntroTrigger QIntroTrigger::ManualTrigger(std::string introName) {
    return {TriggerType::ManualTrigger, std::move(introName)};
}

// The parameter here is present, unlike that of BoosterUnlock without a booster.
QIntroTrigger QIntroTrigger::ToHome() { return {TriggerType::ToHome, std::string()}; }

QIntroTrigger QIntroTrigger::MapAreaChanged(std::string param) {
    return {TriggerType::MapAreaChanged, std::move(param)};
}
