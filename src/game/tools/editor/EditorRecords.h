#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/types/QElementName.h"
#include "game/match3/model/QEraseEnums.h"

// One drop of a generator as the designer types it: the weight stays text until the level is saved.
struct DropCfgItem {
    std::string name;
    QElementName type = QElementName::NULL_;
    std::string weight;
    DropCfgItem() = default;
    DropCfgItem(std::string name_, QElementName type_, std::string weight_)
        : name(std::move(name_)), type(type_), weight(std::move(weight_)) {}
};

// One generator slot of the editor: a creator of the level record being edited.
class CreatorPoint {
public:
    std::vector<DropCfgItem> cfg;
    CreatorType type = CreatorType::Default;
    std::string name;

    CreatorPoint(std::vector<DropCfgItem> items, CreatorType kind)
        : cfg(std::move(items)), type(kind), name(kind == CreatorType::Default ? "生成点" : "未知生成点") {}
    const std::string& GetName() const { return name; }
};

// The text fields of one drop-weight panel (item booster, cell, collection, gift box).
struct EditorItemBooster {
    std::string normalWeight = "1";
    std::string special1Weight = "10";
    std::string special2Weight = "0";
    int selectedIndex = 0;  // the class a tap gives: 0 white, 1 green, 2 red
};

// The collection-target panel: the bird target's total, minimum and which birds count.
struct EditorCollectionTarget {
    std::string total = "0";
    std::string min = "3";
    bool collection1 = true;
    bool collection2 = false;
    bool collection3 = false;
};
