#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/EnumNames.h"

// The developer panel's tabs and their controls, built as data so that the panel draws any of them
// the same way.

POMVALE_ENUM(GMGroupKind, int, COMMON = 0, INPUT = 1, MATCH3 = 2, EVENT = 3)

POMVALE_ENUM(GMUIType, int, BUTTON = 0, INPUT_FIELD = 1)

// One control of a tab: a button, or one or two text fields with one or two buttons that get the
// typed texts.
struct GMUIItem {
    using Action = std::function<void()>;
    using InputAction = std::function<void(const std::string&, const std::string&)>;

    std::string btnName;
    std::string btnName2;
    std::string placeText1;
    std::string placeText2;
    GMUIType type = GMUIType::BUTTON;
    Action btnCallback;
    InputAction inputCallback1;
    InputAction inputCallback2;

    static GMUIItem CreateButton(std::string btnName, Action callback) {
        GMUIItem item;
        item.btnName = std::move(btnName);
        item.type = GMUIType::BUTTON;
        item.btnCallback = std::move(callback);
        return item;
    }
    static GMUIItem CreateInput(std::string placeText1, std::string placeText2, std::string btnName1,
                                std::string btnName2, InputAction callback1, InputAction callback2) {
        GMUIItem item;
        item.placeText1 = std::move(placeText1);
        item.placeText2 = std::move(placeText2);
        item.btnName = std::move(btnName1);
        item.btnName2 = std::move(btnName2);
        item.type = GMUIType::INPUT_FIELD;
        item.inputCallback1 = std::move(callback1);
        item.inputCallback2 = std::move(callback2);
        return item;
    }
};

// One tab: named after its kind, its controls in the order they were added.
struct GMGroup {
    std::string groupName;
    std::vector<GMUIItem> uiItemList;
};
