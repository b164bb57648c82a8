#pragma once

#include <string>
#include <vector>

// The list behind every menu of the level editor (tool bars, toggles, drop-downs): entries with
// a display name, an edit text, a toggle, and what they stand for; the current index is the
// selection. An index outside the list is the caller's error.
template <typename T>
class GuiList {
public:
    struct Item {
        std::string name;
        std::string value;  // the entry's edit text: a parameter, a target count, "auto"
        bool selected = false;
        bool unlimited = false;
        T id{};
    };

    int currentIndex = 0;
    std::vector<std::string> names;
    std::vector<Item> items;

    void Add(std::string name, T id, bool selected = false, std::string value = {}, bool unlimited = false) {
        names.push_back(name);
        items.push_back({std::move(name), std::move(value), selected, unlimited, id});
    }
    T GetId(int index) const { return items.at(static_cast<std::size_t>(index)).id; }
    T GetId() const { return GetId(currentIndex); }
    bool IsSelected(int index) const { return items.at(static_cast<std::size_t>(index)).selected; }
    const std::string& GetValue(int index) const { return items.at(static_cast<std::size_t>(index)).value; }
    Item& GetItem(int index) { return items.at(static_cast<std::size_t>(index)); }
    const Item& GetItem(int index) const { return items.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(items.size()); }
};
