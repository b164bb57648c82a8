// The collection page and a jigsaw through the window's input: the page opens from the home
// screen's menu, a background with pieces opens its jigsaw, the last two pieces are dragged from
// the tray onto their slots, and the completed picture is owned and pays its chest.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "journeys/JourneyRun.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The profile's save with the lakeside background's 24 pieces won and all but pieces 5 and 17 on
// their own slots.
void NearlyDoneLakeside(const Profile& profile) {
    fs::path save;
    for (const auto& entry : fs::directory_iterator(profile.Folder()))
        if (entry.path().filename().string().starts_with("userData") && entry.path().extension() != ".sum")
            save = entry.path();
    ASSERT_FALSE(save.empty());
    const std::vector<std::string> decoded = RunCommand("playerdata decode '" + save.string() + "'");
    std::string text;
    for (const std::string& line : decoded) text += line + "\n";
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(text);
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array(), board = nlohmann::ordered_json::object();
    for (int i = 0; i < 24; ++i) {
        pieces.push_back(std::to_string(i));
        if (i != 5 && i != 17) board[std::to_string(i)] = std::to_string(i);
    }
    record["_collectionData"]["_backgroundPuzzleCollectedDic"] = {{"2", pieces}};
    record["_collectionData"]["_backgroundPuzzlePutDic"] = {{"2", board}};
    const fs::path document = fs::path(profile.Folder()) / "record.json";
    std::ofstream(document) << record.dump();
    RunCommand("playerdata encode '" + document.string() + "' '" + save.string() + "'");
    fs::remove(save.string() + ".sum");
}

// From home to the lakeside's jigsaw: the page opens on the first background not owned (the
// lakeside), whose card lies under 250,1020.
constexpr const char* kOpenLakeside =
    "wait 1\n"
    "tap bottom/menu/theme\n"
    "wait 1.5\n"
    "click 250,1020\n"
    "wait dialog Main_Puzzle_Dialog\n"
    "wait 0.5\n";

TEST(CollectionJourney, DraggedPiecesCompleteTheJigsawAndOwnThePicture) {
    Profile profile;
    NearlyDoneLakeside(profile);
    const fs::path script = fs::path(profile.Folder()) / "jigsaw.txt";
    // The tray holds piece 5 (left) and piece 17; their slots' centres are at 795,690 and 443,690
    // on the screen. The back key while the completed board flashes is refused.
    std::ofstream(script) << kOpenLakeside
                          << "drag 400,389 395,301 0.5\n"
                             "wait 0.6\n"
                             "expect record _collectionData._backgroundPuzzlePutDic.2.5 5\n"
                             "drag 540,389 -97,301 0.5\n"
                             "key escape\n"
                             "wait dialog Main_Chest_Reward_Dialog 5\n"
                             "expect record _backgroundList [\"1\",\"2\"]\n"
                             "quit\n";
    const std::vector<std::string> lines =
        RunGame(profile.Argument() + " --frames 3000 --trace flow --script '" + script.string() + "'");
    EXPECT_TRUE(Has(lines, "flow DialogPush Main_Puzzle_Dialog")) << "the card opens its jigsaw";
    EXPECT_TRUE(Has(lines, "record _collectionData._backgroundPuzzlePutDic.2.5 5"))
        << "the first piece lies on its slot";
    EXPECT_TRUE(Has(lines, "waited for dialog Main_Chest_Reward_Dialog")) << "the completed background pays";
    EXPECT_TRUE(Has(lines, "record _backgroundList [\"1\",\"2\"]")) << "and is owned";
    EXPECT_FALSE(Has(lines, "journey failed"));
}

TEST(CollectionJourney, AMissedDropFliesBackAndABoardPieceDroppedBelowReturnsToTheTray) {
    Profile profile;
    NearlyDoneLakeside(profile);
    const fs::path script = fs::path(profile.Folder()) / "jigsaw.txt";
    // Piece 5 let go above the board is refused; piece 4 (its image's centre at 828,880) dragged
    // from the board down into the tray leaves the board and joins the tray.
    std::ofstream(script) << kOpenLakeside
                          << "drag 400,389 0,1450 0.5\n"
                             "wait 0.6\n"
                             "expect record _collectionData._backgroundPuzzlePutDic.2.5 (absent)\n"
                             "tap Main_Puzzle_Dialog/body/content/tray/viewport/grid/A6\n"
                             "drag 828,880 0,-491 0.5\n"
                             "wait 0.8\n"
                             "expect record _collectionData._backgroundPuzzlePutDic.2.4 (absent)\n"
                             "tap Main_Puzzle_Dialog/body/content/tray/viewport/grid/A5\n"
                             "quit\n";
    const std::vector<std::string> lines =
        RunGame(profile.Argument() + " --frames 3000 --script '" + script.string() + "'");
    EXPECT_TRUE(Has(lines, "record _collectionData._backgroundPuzzlePutDic.2.5 (absent)"));
    EXPECT_TRUE(Has(lines, "tap Main_Puzzle_Dialog/body/content/tray/viewport/grid/A6 at 400,389"))
        << "the refused piece is back in its tray place";
    EXPECT_TRUE(Has(lines, "record _collectionData._backgroundPuzzlePutDic.2.4 (absent)"));
    EXPECT_TRUE(Has(lines, "tap Main_Puzzle_Dialog/body/content/tray/viewport/grid/A5 at"))
        << "piece 4 lies in the tray";
    EXPECT_FALSE(Has(lines, "journey failed"));
}

}  // namespace
}  // namespace journeys
