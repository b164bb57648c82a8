#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "DummyPredefinedAnim.h"
#include "HeadlessSupport.h"
#include "game/match3/headless/ReplayMovePicker.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseElementView.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/IEraseAnimPlayer.h"

namespace {

using headlesstest::LoadLevel;
using headlesstest::OptionsFor;
using headlesstest::PlayRandom;
using headlesstest::RuleLevel;

struct Pinned {
    const char* level;
    int seed;
    const char* hash;
    // A board of sub-areas moves on to the next while the stand-in views below may still bounce;
    // on screen the board's scroll to it outlasts every bounce.
    bool subAreas = false;
};
void PrintTo(const Pinned& pinned, std::ostream* out) { *out << pinned.level << " seed " << pinned.seed; }

// A deliberate rule change re-pins these, saying why in the same commit.
const Pinned kPinned[] = {
    {"specials", 7, "0485859d2673c3c2"},       {"jam", 3, "e7579e9f8d3fc911"},
    {"big_map", 11, "8b54ae641ae83f6e", true}, {"foam", 5, "4e427d7418fcd056"},
    {"jam_jars", 3, "c00996a9dec5cac5"},       {"big_collection", 11, "0792cc5a8813eb94", true},
};

// The hash a fresh process of the command line prints.
std::string CommandLineHash(const std::string& file, int seed) {
    const std::string command = std::string(POMVALE_BINARY_DIR) +
                                "/pomvale play --headless --player random --level '" + file + "' --seed " +
                                std::to_string(seed) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return "cannot run";
    std::array<char, 4096> line{};
    std::string hash;
    while (fgets(line.data(), static_cast<int>(line.size()), pipe.get()) != nullptr) {
        std::string text(line.data());
        if (text.rfind("hash: ", 0) == 0) hash = text.substr(6, 16);
    }
    return hash;
}

// Stands in for the views: every drop move is shown at once.
void FinishDropMoves(QEraseMap& map) {
    for (int x = 0; x < map.width(); ++x)
        for (int y = 0; y < map.height(); ++y)
            if (const QEraseCell* cell = map.GetCell(x, y))
                for (int layer = 0; layer < static_cast<int>(QElementLayer::COUNT); ++layer)
                    if (const auto& e = cell->Get(static_cast<QElementLayer>(layer))) e->dropInfo().Clear();
}

// Stands in for slow views: one drop move of each element is shown every twelfth tick, so pieces
// are still drawn falling when the rules have them at rest.
struct LaggingViews {
    int tick = 0;
    void operator()(QEraseMap& map) {
        if (++tick % 12 != 0) return;
        for (int x = 0; x < map.width(); ++x)
            for (int y = 0; y < map.height(); ++y)
                if (const QEraseCell* cell = map.GetCell(x, y))
                    for (int layer = 0; layer < static_cast<int>(QElementLayer::COUNT); ++layer)
                        if (const auto& e = cell->Get(static_cast<QElementLayer>(layer)))
                            e->dropInfo().finishCurrentMove();
    }
};

// Stands in for views whose landing bounce runs for a few ticks after each piece comes to rest, a
// number that varies from landing to landing as frame times do on screen. Pieces that land in the
// tick that ends the chain do not bounce: the player moves once the board looks settled, as the
// bot on screen does.
class BouncingViews {
public:
    void operator()(QEraseMap& map) {
        State& state = *_state;
        for (auto& bounce : state.bounces) {
            const auto element = bounce.element.lock();
            if (--bounce.ticksLeft > 0 && element) continue;
            bounce.view->bouncing = false;
            if (element && element->view == bounce.view.get()) element->view = nullptr;
        }
        std::erase_if(state.bounces, [](const Bounce& bounce) { return !bounce.view->bouncing; });
        std::vector<QEraseElementPtr> landed;
        bool stillFalling = false;
        for (int x = 0; x < map.width(); ++x)
            for (int y = 0; y < map.height(); ++y) {
                const QEraseCell* cell = map.GetCell(x, y);
                const QEraseElementPtr e = cell ? cell->Get(QElementLayer::OBJECT) : nullptr;
                if (!e) continue;
                const bool falling = e->GetCommonValue(QEraseElement::CommonIntKey::FALLING) != 0;
                const bool wasFalling = state.falling.erase(e.get()) > 0;
                stillFalling |= falling;
                if (falling) state.falling.insert(e.get());
                if (!falling && wasFalling && e->view == nullptr) landed.push_back(e);
            }
        if (!stillFalling && state.bounces.empty()) return;
        for (const QEraseElementPtr& e : landed) {
            auto view = std::make_unique<View>();
            e->view = view.get();
            state.bounces.push_back({e, std::move(view), 3 + (state.landings++ % 7)});
        }
    }
    int landings() const { return _state->landings; }

private:
    struct View : QEraseElementView {
        bool bouncing = true;
        bool isPlaySwapAnimation() const override { return false; }
        bool isPlayBounceAnimation() const override { return bouncing; }
    };
    struct Bounce {
        std::weak_ptr<QEraseElement> element;
        std::unique_ptr<View> view;
        int ticksLeft = 0;
    };
    struct State {
        std::set<const QEraseElement*> falling;
        std::vector<Bounce> bounces;
        int landings = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

struct CountingPlayer : IEraseAnimPlayer {
    int count = 0;
    void AddAnim(const QEraseAnimPtr& anim) override {
        if (anim) ++count;
    }
};

class Match3Determinism : public ::testing::TestWithParam<Pinned> {
protected:
    void SetUp() override {
        headlesstest::LoadBuiltContent();
        SKIP_WITHOUT_MESSAGE_ROWS();
    }
};

TEST_P(Match3Determinism, FourWaysOfPlayingGiveOneHash) {
    const Pinned pinned = GetParam();
    const std::string file = RuleLevel(pinned.level);
    const auto level = LoadLevel(file);
    const auto first = PlayRandom(OptionsFor(level, pinned.seed));
    ASSERT_FALSE(first.stuck) << first.stuckReason;
    ASSERT_GT(first.moves, 0);
    EXPECT_EQ(MoveLog::HashText(first.hash), pinned.hash) << "the pinned hash";

    // Again in this process, after a play of another level and seed: nothing leaks between plays.
    PlayRandom(OptionsFor(LoadLevel(RuleLevel("plain")), pinned.seed + 1));
    EXPECT_EQ(PlayRandom(OptionsFor(level, pinned.seed)).hash, first.hash) << "a second run in one process";

    EXPECT_EQ(CommandLineHash(file, pinned.seed), MoveLog::HashText(first.hash)) << "a fresh process";

    {
        HeadlessPlay play(OptionsFor(level, pinned.seed));
        ReplayMovePicker replay(first.moveList);
        auto replayed = play.Run(replay);
        EXPECT_EQ(replayed.hash, first.hash) << "a replay of the recorded moves";
        EXPECT_EQ(replay.played(), first.moveList.size());
    }

    DummyPredefinedAnim catalogue;
    CountingPlayer player;
    HeadlessPlay::Options options = OptionsFor(level, pinned.seed);
    options.catalogue = &catalogue;
    options.animPlayer = &player;
    options.afterTick = FinishDropMoves;
    auto shown = PlayRandom(options);
    EXPECT_EQ(shown.hash, first.hash) << "with a catalogue that answers every effect";
    EXPECT_GT(catalogue.made, 0);
    EXPECT_GT(player.count, 0) << "the rules handed the animations on";

    // How far the views have shown their falls is a matter of frame times: the rules never wait
    // for it, so a play on screen is the headless play.
    DummyPredefinedAnim slowCatalogue;
    HeadlessPlay::Options slow = OptionsFor(level, pinned.seed);
    slow.catalogue = &slowCatalogue;
    slow.animPlayer = &player;
    slow.afterTick = LaggingViews{};
    EXPECT_EQ(PlayRandom(slow).hash, first.hash) << "with views that lag behind the falls";

    // The chain's end waits for the landing bounces, which last as long as frame times make them:
    // the play takes longer, but the rules do what they did without views.
    if (pinned.subAreas) return;
    DummyPredefinedAnim bouncingCatalogue;
    HeadlessPlay::Options bouncing = OptionsFor(level, pinned.seed);
    bouncing.catalogue = &bouncingCatalogue;
    bouncing.animPlayer = &player;
    BouncingViews views;
    bouncing.afterTick = views;
    const auto bounced = PlayRandom(bouncing);
    EXPECT_GT(views.landings(), 0);
    EXPECT_GT(bounced.ticks, first.ticks) << "the chain's end waited for the bounces";
    EXPECT_EQ(MoveLog::HashText(bounced.digest), MoveLog::HashText(first.digest))
        << "with views that bounce after landing";
}

INSTANTIATE_TEST_SUITE_P(Triples, Match3Determinism, ::testing::ValuesIn(kPinned),
                         [](const auto& info) { return std::string(info.param.level); });

// The hash sees what the player did: another seed plays other moves.
TEST(Match3DeterminismHash, OtherSeedsGiveOtherHashes) {
    headlesstest::LoadBuiltContent();
    SKIP_WITHOUT_MESSAGE_ROWS();
    const auto level = LoadLevel(RuleLevel("plain"));
    EXPECT_NE(PlayRandom(OptionsFor(level, 1)).hash, PlayRandom(OptionsFor(level, 2)).hash);
}

}  // namespace
