// The gem economy of docs/economy.md, computed again from the shipped rows: the page's figures
// must be the rows' figures.
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableBackgrounds.h"
#include "game/config/tables/QTableDrop.h"
#include "game/config/tables/QTableDropGroup.h"
#include "game/config/tables/QTableGameConfig.h"
#include "game/config/tables/QTableGreedyCave.h"
#include "game/config/tables/QTableItem.h"
#include "game/config/tables/QTableLevel.h"
#include "game/config/tables/QTableSaveLily.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(POMVALE_SOURCE_DIR);
const std::vector<int> kMilestones = {10, 30, 60, 100, 150};
// The price of an energy refill for the reduced-gem groups, which every new record joins.
constexpr int kReducedGemRefillPrice = 600;

std::string ReadText(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The gems a drop pays on average: each gem group's mean count.
double DropGems(const QTableManager& tables, int dropId) {
    auto drop = tables.GetDropByID(dropId);
    if (!drop) return 0;
    double gems = 0;
    for (int slot = 0; slot < 5; ++slot) {
        auto group = tables.GetDropGroupByID(drop->GetDropByIndex(slot));
        if (!group) continue;
        auto item = group->ItemId() > 0 ? tables.GetItemByID(group->ItemId()) : nullptr;
        const bool gem = group->ItemId() > 0 ? item && item->Type() == ItemType::GEM : group->ItemType() == ItemType::GEM;
        if (gem) gems += (group->Min() + group->Max()) / 2.0;
    }
    return gems;
}

struct Economy {
    std::map<int, double> gemsAfter;  // by level
    std::map<int, double> playsTo;    // expected plays to win every level up to this one
    int firstRefill = -1;             // the level after which a refill is affordable; 0 from the start
};

// A player who plays every level in order until it is won, at the table's first-try win rates,
// spends nothing and earns the gems of a won level, the level chests, the cave and save-Lily
// prizes and the completed backgrounds' rewards (the bonus phase's gems come on top).
Economy Play(const QTableManager& tables, int refillPrice) {
    Economy economy;
    auto config = tables.GetGameConfigByID("group01");
    double gems = config->InitGem(), plays = 0;
    if (gems >= refillPrice) economy.firstRefill = 0;
    // A new player owns background 1; won pieces fill the other jigsaws in table order.
    std::vector<std::shared_ptr<const QTableBackgrounds::Entry>> jigsaws;
    for (const auto& row : tables.GetBackgrounds().entries())
        if (row->Fragment() > 0 && row->Id() != 1) jigsaws.push_back(row);
    std::size_t jigsaw = 0;
    int pieces = 0;
    auto inCave = [&](int level) {
        for (const auto& cave : tables.GetGreedyCave().entries())
            if (cave->Level() <= level && level < cave->Level() + 5) return true;
        return false;
    };
    for (const auto& level : tables.GetLevel().entries()) {
        const int id = level->Id();
        plays += 1.0 / level->WinRate();
        gems += config->LevelSuccessDiamond();
        if (level->BoxReward() > 0) gems += DropGems(tables, level->BoxReward());
        for (const auto& cave : tables.GetGreedyCave().entries())
            if (cave->Level() + 4 == id) gems += DropGems(tables, cave->Reward());
        for (const auto& lily : tables.GetSaveLily().entries())
            if (lily->Level() == id && id != 1 && !inCave(id)) gems += DropGems(tables, lily->Reward());
        if (level->DropFragment() == 1 && jigsaw < jigsaws.size() && ++pieces == jigsaws[jigsaw]->Fragment()) {
            gems += DropGems(tables, jigsaws[jigsaw]->Reward());
            pieces = 0;
            ++jigsaw;
        }
        economy.gemsAfter[id] = gems;
        economy.playsTo[id] = plays;
        if (economy.firstRefill < 0 && gems >= refillPrice) economy.firstRefill = id;
    }
    return economy;
}

// One line of the page's table: group, refill price, gems after each milestone, first refill.
std::string Line(const std::string& group, int price, const Economy& economy) {
    std::string line = fmt::format("| {} | {} |", group, price);
    for (int level : kMilestones)
        line += economy.gemsAfter.count(level) ? fmt::format(" {:.0f} |", economy.gemsAfter.at(level)) : std::string(" - |");
    if (economy.firstRefill == 0) line += " from the start |";
    else if (economy.firstRefill > 0) line += fmt::format(" after level {} |", economy.firstRefill);
    else line += " not within the levels |";
    return line;
}

TEST(Economy, ThePageGivesTheFiguresOfTheShippedRows) {
    QTableManager tables;
    for (const char* key : {"game_config", "item", "drop", "drop_group", "level", "backgrounds", "greedy_cave", "save_lily"})
        tables.FindTable(key)->LoadTable(ReadText(kSource / "assets/tables" / (std::string(key) + ".json")));
    const int tablePrice = tables.GetGameConfigByID("group01")->RefillEnergyPrice();
    const Economy defaultGroup = Play(tables, tablePrice);
    const Economy reducedGem = Play(tables, kReducedGemRefillPrice);
    std::string plays = "| plays |  |";
    for (int level : kMilestones)
        plays += defaultGroup.playsTo.count(level) ? fmt::format(" {:.1f} |", defaultGroup.playsTo.at(level)) : std::string(" - |");
    plays += "  |";

    const std::string page = ReadText(kSource / "docs/economy.md");
    for (const std::string& line : {Line("1", tablePrice, defaultGroup), Line("11, 12", kReducedGemRefillPrice, reducedGem), plays})
        EXPECT_NE(page.find("\n" + line + "\n"), std::string::npos) << "docs/economy.md should hold the line\n" << line;
}

}  // namespace
