#pragma once

#include <string>
#include <utility>

// One pre-level booster handed to a play by the start dialog.
struct BoosterItem {
    std::string booster;  // a booster id of QEraseDefine
    bool isUnlimited = false;  // from unlimited-booster time rather than the player's stock

    BoosterItem() = default;
    BoosterItem(std::string booster_, bool isUnlimited_) : booster(std::move(booster_)), isUnlimited(isUnlimited_) {}
};
