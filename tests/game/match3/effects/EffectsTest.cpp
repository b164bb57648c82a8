/*
 * Runs the board's effect catalogue against a board view and a rule map, and checks how long its
 * animations say they last, which effects and sounds they ask for and on which tick, and when a
 * piece gains or loses its view. The fixture builds a board for each test; a test typically calls
 * a catalogue method, hands the result to the board's player and steps the world by fixed ticks.
 * Work can happen at the call, when the player starts the unit, or on sequences the player does
 * not wait for, and many checks tell these three apart. The element pool and the event manager are
 * singletons, so the fixture hooks into them in SetUp and empties the pool in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/BoxCollider.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldClip.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/match3/effects/QAnimationPlayer.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QEraseFlyElement.h"
#include "game/match3/effects/QEraseTweenExtension.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseAppleBoxElement.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/model/QEraseEnergyBombElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QEraseAnimalsView.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementVariants.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/QEraseInputBoard.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseObstacleViews.h"
#include "game/match3/view/QEraseSpecialViews.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QBoardPredefinedAnim;
using QMatch3::QEraseElementPool;
using QMatch3::QEraseElementView;
using QMatch3::QEraseMapBoard;

// The seconds in one tick. Durations in QSegmentConfig such as SWAP_SEG count these ticks and have
// to be multiplied by it to give seconds; CONSTANT_WIN_BOOSTER_FLY, in contrast, is used as
// seconds already.
constexpr float kTick = 0.02f;

// A board of the plain rule level whose templates stand in: a view object per element, a bare
// object per effect. It records the sounds asked for and runs the world a tick at a time.
class Match3Effects : public ::testing::Test {
protected:
    void SetUp() override {
        headlesstest::LoadBuiltContent();
        pool = QEraseElementPool::Instance();
        // The pool calls this only when it has no idle object of the name, so fxLoads counts
        // creations and not spawns: an effect spawned three times from the pool still counts 1.
        // The name alone decides the kind of object: a prefix of fx, Fx or FX makes an effect,
        // anything else an element with a view.
        pool->SetLoader([this](const std::string& name) -> engine::GameObject* {
            auto& object = engine::GameObject::Create(name);
            if (name.rfind("fx", 0) == 0 || name.rfind("Fx", 0) == 0 || name.rfind("FX", 0) == 0) {
                ++fxLoads[name];
                // Only these three carry particles: the tests count those of the first and read
                // the sorting layers of the other two.
                if (name == "fx_burst" || name == "FX_jiesuan_tuowei" || name == "fx_tihuan_baozha")
                    AddBurst(object);
            } else {
                object.AddComponent<QEraseElementView>();
            }
            return &object;
        });
        auto record = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
        map = std::make_shared<QEraseMap>(record.pages.back(), nullptr, true);
        auto& root = engine::GameObject::Create("Game_Map_Board");
        // The root stays inactive while the tree is put together and is switched on once the grid
        // has its mask and its map root. The board component is added last, when the parts it
        // works with are in place.
        root.SetActive(false);
        root.AddComponent<QMatch3::QEraseDropDriver>();
        auto& content = engine::GameObject::Create("content", &root);
        auto& input = engine::GameObject::Create("input", &content);
        input.AddComponent<engine::BoxCollider>();
        input.AddComponent<QMatch3::QEraseInputBoard>();
        auto& gridObject = engine::GameObject::Create("grid", &content);
        auto& clip = gridObject.AddComponent<engine::WorldClip>();
        auto& mapRoot = engine::GameObject::Create("mapRoot", &gridObject);
        engine::GameObject::Create("ground", &mapRoot).AddComponent<QMatch3::QEraseGroundView>();
        auto& grid = gridObject.AddComponent<QMatch3::QEraseMapGrid>();
        grid.gridMask = &clip;
        grid.mapRoot = &mapRoot;
        root.SetActive(true);
        board = &root.AddComponent<QEraseMapBoard>();
        // Logging is off for these two calls alone and has to come back on, or the log would stay
        // silent for the rest of the run.
        base::Log::SetEnabled(false);  // no bundles: the marks are missing here
        board->InitMap({map});
        board->FullFillMap({map});
        base::Log::SetEnabled(true);
        catalogue = board->prefinedAnim();
        catalogue->SetCurrentMap(map);
        // A fixed seed keeps the catalogue's random picks the same from run to run, which the
        // sound tests lean on when they expect every name of a list to turn up.
        catalogue->SeedPresentation(7);
        // The handle is kept in a member so that the listener lasts for the whole test. Sounds are
        // logged by name in the order they are asked for.
        sounds = QEventManager::Instance()->Listen<GameEvents::PlayAudio>(
            [this](GameEvents::PlayAudio* event) { heard.push_back(event->audioName); });
    }
    void TearDown() override {
        // The loader holds this fixture's address and must not outlive it. The pool is emptied
        // while the world is still alive, since members are destroyed only after TearDown, and the
        // next test starts with no idle objects.
        pool->SetLoader(nullptr);
        pool->Clear();
    }

    // A play of the board's page with these targets, for the goal the catalogue reads.
    std::shared_ptr<QEraseRuntimeData> Runtime(std::vector<QEraseMapData::Target> targets) const {
        // The level is read again so that only this copy's targets are replaced. The goal is then
        // loaded from the changed page together with the fixture's own map.
        auto record = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
        record.pages.back().targets = std::move(targets);
        auto runtime = std::make_shared<QEraseRuntimeData>(1, record.pages, std::nullopt, nullptr,
                                                           QGameMode::NORMAL, false);
        runtime->goal.Load(record.pages.back(), *map);
        return runtime;
    }
    // A one-off burst of three particles with a sub-emitter of two, as an effect recipe makes it.
    static void AddBurst(engine::GameObject& object) {
        auto& own = object.AddComponent<engine::ParticleSystem>();
        auto& sub = engine::GameObject::Create("sub", &object).AddComponent<engine::ParticleSystem>();
        // A rate of 0 stops the steady emission, which leaves the bursts at time 0 as the only
        // source: 3 + 2 = 5 particles after one step.
        for (engine::ParticleSystem* system : {&own, &sub}) system->rate = 0.0f;
        own.bursts = {{0.0f, 3}};
        sub.bursts = {{0.0f, 2}};
    }
    // Steps every system under the effect by hand, inactive ones included, and adds up their live
    // particles. This way a parked effect can be examined just like a shown one.
    static std::size_t ParticlesAfterAStep(engine::GameObject& fx) {
        std::size_t count = 0;
        for (engine::ParticleSystem* system : fx.GetComponentsInChildren<engine::ParticleSystem>(true)) {
            system->Step(kTick);
            count += system->ParticleCount();
        }
        return count;
    }
    // Gives a bear a view of its own that draws it through one picture, and returns that picture.
    static engine::SpriteRenderer& DrawBear(const QEraseElementPtr& bear) {
        // Builds the view by hand instead of through the pool. The link goes both ways:
        // InitElement gives the view its element, and the element's view pointer is set here. The
        // picture is assigned before InitElement so that the view has something to draw through.
        auto& object = engine::GameObject::Create("bear");
        auto& picture = engine::GameObject::Create("main", &object).AddComponent<engine::SpriteRenderer>();
        auto& view = object.AddComponent<QMatch3::QEraseBearView>();
        view.main = &picture;
        view.InitElement(bear);
        bear->view = &view;
        return picture;
    }
    // The cell is used unchecked, so the coordinate must lie on the board. Tests keep the returned
    // pointer to reach the old element after the model has put another one in its place.
    QEraseElementPtr At(int x, int y) const { return map->GetCell(x, y)->Get(QElementLayer::OBJECT); }
    // A new element put on a cell of the model, as a rule step leaves it before the effect.
    QEraseElementPtr Put(QElementName name, QCoordinate cell, QElementLayer layer = QElementLayer::OBJECT) {
        // Only the model changes here. The new element gets no view, and the element that stood
        // there keeps its own, so the catalogue call under test has to exchange the two.
        auto element = QEraseElementFactory::Create(name);
        element->SetCoordinate(cell);
        map->GetCell(cell.x, cell.y)->Set(layer, element);
        return element;
    }
    // A null animation may be passed: the player ignores it, so a caller need not check first.
    void Play(const QEraseAnimPtr& anim) { board->animPlayer()->AddAnim(anim); }
    void RunTicks(int ticks) {
        for (int i = 0; i < ticks; ++i) world->RunFrame(kTick);
    }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), name));
    }

    // Members are destroyed in reverse order, so the world, declared first, goes after the map and
    // the listener.
    viewtest::ScopedWorld world;
    QEraseElementPool* pool = nullptr;
    std::shared_ptr<QEraseMap> map;
    QEraseMapBoard* board = nullptr;
    QBoardPredefinedAnim* catalogue = nullptr;
    QEventManager::ListenerPtr sounds;
    std::vector<std::string> heard;
    // Reading a name with [] adds an entry of 0, so a test that checks for an empty map must do it
    // before it looks a name up.
    std::map<std::string, int> fxLoads;
};

TEST_F(Match3Effects, APlainSwapMovesBothPiecesAndSoundsOnceForEach) {
    auto from = At(2, 3);
    auto to = At(3, 3);
    ASSERT_NE(QMatch3::ViewOf(*from), nullptr);
    // The model has swapped already: each view travels to its element's (new) cell.
    ASSERT_TRUE(map->SwapElement({2, 3}, {3, 3}));
    ASSERT_EQ(from->coordinate(), (QCoordinate{3, 3}));
    Play(catalogue->Swap(from, true, true));
    Play(catalogue->Swap(to, false, true));
    // No tick has run yet: the view counts as swapping from this point on, before the player's
    // first update.
    EXPECT_TRUE(QMatch3::ViewOf(*from)->isPlaySwapAnimation());
    // The three extra ticks leave room for the update that starts the units and the one that drops
    // them, so the player is idle at the end.
    RunTicks(static_cast<int>(QSegmentConfig::Current().SWAP_SEG) + 3);
    EXPECT_EQ(Heard("m3_swap"), 2);
    for (const auto& e : {from, to}) {
        QEraseElementView* view = QMatch3::ViewOf(*e);
        EXPECT_FALSE(view->isPlaySwapAnimation());
        EXPECT_EQ(glm::vec2(view->GetTransform().LocalPosition()),
                  QEraseMapBoard::Coordinate2Pos(e->coordinate()));
        EXPECT_EQ(view->GetTransform().LocalScale(), glm::vec3(1.0f));
    }
    EXPECT_FALSE(board->animPlayer()->isRunning());
}

// The wait and the movement add up to the same length for every piece, however far it travels, so
// the whole board settles together.
TEST_F(Match3Effects, EveryShuffledPieceLandsAtTheSameTick) {
    const auto& seg = QSegmentConfig::Current();
    const int total = static_cast<int>(seg.Shuff_Animation_Waite_Seg + seg.Shuff_Animation_Seg);
    std::vector<QEraseElementPtr> pieces;
    // x % 7 equals x here, which picks the seven cells of the diagonal.
    for (int x = 0; x < 7; ++x) pieces.push_back(At(x, x % 7));
    for (const auto& e : pieces) {
        auto anim = catalogue->Shuffle(e);
        ASSERT_NE(anim, nullptr);
        EXPECT_NEAR(anim->animTime(), static_cast<float>(total) * kTick, 1e-4f);
        Play(anim);
    }
    // Twenty ticks before the end at least one piece must still be more than a unit from its cell.
    // The 21 ticks after that go one past the total, and then each piece has to be within a
    // hundredth of a unit.
    RunTicks(total - 20);
    int away = 0;
    for (const auto& e : pieces)
        away += glm::distance(glm::vec2(QMatch3::ViewOf(*e)->GetTransform().LocalPosition()),
                              QEraseMapBoard::Coordinate2Pos(e->coordinate())) > 1.0f;
    EXPECT_GT(away, 0);
    RunTicks(21);
    for (const auto& e : pieces)
        EXPECT_LT(glm::distance(glm::vec2(QMatch3::ViewOf(*e)->GetTransform().LocalPosition()),
                                QEraseMapBoard::Coordinate2Pos(e->coordinate())),
                  1e-2f);
}

TEST_F(Match3Effects, ThrowsAndTheFishReportTheirFlightTicks) {
    struct Case {
        QCoordinate to;
        int ticks;
    };
    // Six cells take 36 ticks and the diagonal of about 8.5 cells takes 50, roughly six a cell,
    // yet a single cell still takes 35: a short throw has a lower limit. The count starts at -1,
    // so a call that never wrote it would show.
    auto generator = At(0, 0);
    for (Case c : {Case{{1, 0}, 35}, Case{{0, 6}, 36}, Case{{6, 6}, 50}}) {
        int ticks = -1;
        EXPECT_NE(catalogue->CollectionGen(generator, c.to, QElementName::NORMAL_A, ticks), nullptr);
        EXPECT_EQ(ticks, c.ticks) << c.to.x << "," << c.to.y;
        ticks = -1;
        catalogue->GiftBox(generator, c.to, QElementName::NORMAL_A, ticks);
        EXPECT_EQ(ticks, c.ticks);
    }
    std::uint32_t fish = 0;
    // The flight ticks come back through the third argument, unsigned here, while the throws above
    // use an int.
    catalogue->PurpleFish(generator, QCoordinate{5, 0}, fish, true, 0.0f);
    EXPECT_EQ(fish, 44u);
    // Switched off, a throw takes no time.
    catalogue->isEmptyAnim = true;
    int ticks = -1;
    EXPECT_EQ(catalogue->CollectionGen(generator, QCoordinate{6, 6}, QElementName::NORMAL_A, ticks), nullptr);
    EXPECT_EQ(ticks, 0);
}

TEST_F(Match3Effects, AnEffectWhoseReturnFallsDueWithItsSpawnIsNeverLeftOut) {
    const QCoordinate cell{1, 1};
    // Both calls fall due in one long frame: the return walks first and cancels the spawn.
    catalogue->FxWithDuration("fx_probe", cell, 0.05f, 0.01f);
    // The spawn is due at 0.01 and the return 0.05 later, at 0.06, so one update of a full second
    // passes both.
    board->animPlayer()->Advance(1.0f);
    EXPECT_EQ(fxLoads["fx_probe"], 0);
    // In step: shown from the next update on, back in the pool after its time.
    catalogue->FxWithDuration("fx_probe", cell, 0.1f, 0.0f);
    // Zero time is enough to run a spawn without delay. IdleFx counts the objects lying in the
    // pool: 0 while the effect is on show, 1 once its return has run.
    board->animPlayer()->Advance(0.0f);
    EXPECT_EQ(fxLoads["fx_probe"], 1);
    EXPECT_EQ(pool->IdleFx("fx_probe"), 0u);
    board->animPlayer()->Advance(0.1f);
    EXPECT_EQ(pool->IdleFx("fx_probe"), 1u);
    // 999 keeps it out of the pool.
    catalogue->FxWithDuration("fx_probe", cell, 999.0f, 0.0f);
    board->animPlayer()->Advance(0.0f);
    // The effect is still out after 5000 seconds, so 999 acts as a mark and not as a time. The
    // object parked earlier is the one now on show, which is why the count is 0 and not 1.
    board->animPlayer()->Advance(5000.0f);
    EXPECT_EQ(pool->IdleFx("fx_probe"), 0u);
}

TEST_F(Match3Effects, AnEffectBackFromThePoolBurstsAgainAtEverySpawn) {
    for (int spawn = 0; spawn < 3; ++spawn) {
        SCOPED_TRACE(spawn);
        engine::GameObject* shown = nullptr;
        // The callback receives the effect's object when it is spawned, so the pointer stays null
        // if the spawn never happens.
        catalogue->FxWithDuration("fx_burst", QCoordinate{1, 1}, 0.1f, 0.0f,
                                  [&shown](engine::GameObject& fx) { shown = &fx; });
        board->animPlayer()->Advance(0.0f);
        ASSERT_NE(shown, nullptr);
        // A one-off burst is spent after its first run. The pool has to restart both systems at
        // each spawn, or the second pass would count 0 instead of 5.
        EXPECT_EQ(ParticlesAfterAStep(*shown), 5u);
        board->animPlayer()->Advance(0.1f);
        ASSERT_EQ(pool->IdleFx("fx_burst"), 1u);
        EXPECT_EQ(ParticlesAfterAStep(*shown), 0u) << "parked effects show nothing";
    }
    // One creation for three spawns: the same object came back from the pool twice.
    EXPECT_EQ(fxLoads["fx_burst"], 1);
}

TEST_F(Match3Effects, AFlightToItsCounterRunsOutsideThePlayerAndLowersTheCounterOnArrival) {
    const glm::vec3 counter(0.0f, 900.0f, 0.0f);
    // The three functions are, in order, the world position of a target's counter, whether that
    // counter is finished, and the position of the moves label. Those a test does not need are
    // left empty.
    catalogue->SetHudLookups({[counter](QLvTarget) { return counter; }, {}, {}});
    int lowered = -1;
    int tick = 0;
    auto listener = QEventManager::Instance()->Listen<GameEvents::ReduceTargetDisplay>(
        [&](GameEvents::ReduceTargetDisplay*) { lowered = tick; });
    auto piece = At(3, 0);
    auto anim = catalogue->FlyToTarget(piece, true, 0.1f);
    ASSERT_NE(anim, nullptr);
    // The player counts only the delay; the flight is a sequence of its own.
    EXPECT_FLOAT_EQ(anim->animTime(), 0.1f);
    Play(anim);
    const auto& seg = QSegmentConfig::Current();
    // Flight time grows with distance: TARGET_FLY_TIME ticks for every 800 units, so 1600 units
    // take twice as many.
    const float distance = glm::distance(board->Coordinate2WordPos(piece->coordinate()), counter);
    const float flight = distance * kTick * static_cast<float>(seg.TARGET_FLY_TIME) / 800.0f;
    // The parts follow one another: the delay of 0.1, the stay on the spot, 98 percent of the
    // flight and a last 0.04 seconds. The check below allows 2.5 ticks either way, because the
    // event can only be seen on whole ticks.
    const float arrival =
        0.1f + static_cast<float>(seg.TARGET_FLY_STAY_TIME) * kTick + 0.98f * flight + 0.04f;
    // tick is declared outside the loop because the listener records it when the event arrives.
    // The limit of 400 ticks, 8 seconds, ends the loop if it never does.
    for (tick = 1; tick <= 400 && lowered < 0; ++tick) world->RunFrame(kTick);
    ASSERT_GE(lowered, 0);
    EXPECT_NEAR(static_cast<float>(lowered) * kTick, arrival, 2.5f * kTick);
    EXPECT_EQ(QMatch3::ViewOf(*piece), nullptr);  // its view went when the flight began
    EXPECT_FALSE(board->animPlayer()->isRunning());
}

TEST_F(Match3Effects, BombFlashesSpreadInSquareRings) {
    auto bomb = At(3, 3);
    // The ring is the larger of the column and row distances from (3, 3): (4, 3) is in ring 1, (5,
    // 5) in ring 2, (3, 6) in ring 3, and (1, 2), two columns and one row away, in ring 2.
    const std::vector<QCoordinate> cells{{4, 3}, {5, 5}, {3, 6}, {1, 2}};
    auto anims = catalogue->BombErase(bomb, cells, "m3_bomb");
    ASSERT_EQ(anims.size(), 1u);
    Play(anims[0]);
    engine::GameObject* root = board->currentMapGrid()->effectRoot();
    std::map<std::pair<int, int>, int> firstSeen;
    for (int tick = 1; tick <= 60; ++tick) {
        world->RunFrame(kTick);
        for (engine::GameObject* fx : root->Children()) {
            if (fx->Name() != "fx_cell_flash" || !fx->ActiveSelf()) continue;
            const glm::vec3 at = fx->GetTransform().LocalPosition();
            // A cell is 128 units wide and effects sit at its centre: cell (4, 3) has its centre
            // at (576, 448), which divides to 4 and 3. emplace keeps the first tick and ignores
            // later sightings of the same cell.
            const std::pair<int, int> cell{static_cast<int>(at.x / 128.0f), static_cast<int>(at.y / 128.0f)};
            firstSeen.emplace(cell, tick);
        }
    }
    EXPECT_EQ(Heard("m3_bomb"), 1);
    const auto& seg = QSegmentConfig::Current();
    // The bomb's own cell flashes too, though it is not in the list, and serves as the zero point.
    // Each further ring follows one gap later. A cell that never flashed makes at() throw, which
    // fails the test.
    const int gap = static_cast<int>(seg.BOMB_ERASE_GAP_SEG);
    // A tick either way: the player's clock adds frame times in floats.
    EXPECT_NEAR(firstSeen.at({4, 3}) - firstSeen.at({3, 3}), gap, 1);      // ring 1
    EXPECT_NEAR(firstSeen.at({3, 6}) - firstSeen.at({5, 5}), gap, 1);      // rings 3 and 2
    EXPECT_NEAR(firstSeen.at({5, 5}) - firstSeen.at({3, 3}), 2 * gap, 1);  // ring 2
    EXPECT_NEAR(firstSeen.at({1, 2}), firstSeen.at({5, 5}), 1);            // (-2, -1) is ring 2 as well
}

// The first tick on which each active effect of a name shows, by the cell under its position.
using FirstSeen = std::map<std::pair<int, int>, int>;

void Watch(engine::GameObject* root, const std::string& name, int tick, FirstSeen& seen) {
    for (engine::GameObject* fx : root->Children()) {
        if (fx->Name() != name || !fx->ActiveSelf()) continue;
        const glm::vec3 at = fx->GetTransform().LocalPosition();
        // floor keeps positions outside the board apart from cell 0: -64 / 128 = -0.5 becomes cell
        // -1, where a plain cast would give 0 and count the effect as one on the board.
        seen.emplace(std::pair<int, int>{static_cast<int>(std::floor(at.x / 128.0f)),
                                         static_cast<int>(std::floor(at.y / 128.0f))},
                     tick);
    }
}

// Fires a rocket pair along a row and then along a column, each time with one end stopped inside
// the board and the other far outside it, and checks the flashes, the single burst and the
// rockets' directions.
TEST_F(Match3Effects, RocketFlashesKeepPaceAndOnlyABlockedEndBursts) {
    const int gap = static_cast<int>(QSegmentConfig::Current().LINE_ERASE_GAP_SEG);
    struct Case {
        bool horizontal;
        QCoordinate blocked;  // the end cell that stops the rocket on the near side
        glm::vec2 edge;       // where that rocket stops: the end cell's near edge
    };
    // Coordinate2Pos gives the centre of the cell, so taking half a cell, 64 units, off one axis
    // gives the edge that faces the rocket's start.
    const glm::vec2 h = QEraseMapBoard::Coordinate2Pos(QCoordinate{5, 3});
    const glm::vec2 v = QEraseMapBoard::Coordinate2Pos(QCoordinate{3, 5});
    for (Case c : {Case{true, {5, 3}, {h.x - 64.0f, h.y}}, Case{false, {3, 5}, {v.x, v.y - 64.0f}}}) {
        // The other end runs off the board: no burst there, every inside cell flashes.
        auto anim = c.horizontal ? catalogue->RocketLineH({3, 3}, {-30, 3}, c.blocked, 0.2f, -1, true)
                                 : catalogue->RocketLineV({3, 3}, c.blocked, {3, -30}, 0.2f, -1, true);
        // The reported length is just the delay passed in. Rockets, flashes and bursts run on
        // after it, which is why the loop goes by ticks and not by the animation.
        EXPECT_FLOAT_EQ(anim->animTime(), 0.2f);
        Play(anim);
        engine::GameObject* root = board->currentMapGrid()->effectRoot();
        FirstSeen flashes, hits;
        std::vector<float> turns;
        glm::vec2 hitAt(-1.0f);
        for (int tick = 1; tick <= 60; ++tick) {
            world->RunFrame(kTick);
            Watch(root, "fx_cell_flash", tick, flashes);
            Watch(root, "fx_dj_daodan_b", tick, hits);
            for (engine::GameObject* fx : root->Children())
                if (fx->Name() == "fx_dj_daodan_b" && fx->ActiveSelf())
                    hitAt = glm::vec2(fx->GetTransform().LocalPosition());
            // Collects each distinct rotation of a rocket on show. A row has one at 0 and one at
            // 180, a column one at -90 and one at 90; sorting afterwards makes the order of the
            // children irrelevant.
            for (engine::GameObject* fx : root->Children())
                if (fx->Name() == "fx_dj_daodan" && fx->ActiveSelf() &&
                    std::find(turns.begin(), turns.end(), fx->GetTransform().LocalRotation()) == turns.end())
                    turns.push_back(fx->GetTransform().LocalRotation());
        }
        // Turns an offset from the start into a cell on the line, so that the same checks serve
        // row and column.
        auto at = [&](int k) {
            return c.horizontal ? std::pair<int, int>{3 + k, 3} : std::pair<int, int>{3, 3 + k};
        };
        // The blocked cell 5 still flashes, while cell 6 behind it does not, and on the open side
        // the flashes reach cell 0: six in all.
        EXPECT_EQ(flashes.size(), 6u);  // cells 0..5 of the line
        for (int k : {-3, -1, 1, 2})
            EXPECT_NEAR(flashes.at(at(k)) - flashes.at(at(0)), std::abs(k) * gap, 1) << k;
        ASSERT_EQ(hits.size(), 1u);
        // The rocket covers one cell per gap, so it meets the blocked cell, two cells away, two
        // gaps after the centre has flashed.
        EXPECT_NEAR(hits.begin()->second - flashes.at(at(0)), 2 * gap, 1);  // as the rocket arrives
        EXPECT_EQ(hitAt, c.edge);
        std::sort(turns.begin(), turns.end());
        const std::vector<float> expected =
            c.horizontal ? std::vector<float>{0.0f, 180.0f} : std::vector<float>{-90.0f, 90.0f};
        EXPECT_EQ(turns, expected);
        // The sound is one of two variants, so the sum is checked and not a single name.
        EXPECT_EQ(Heard("m3_line_erase_01") + Heard("m3_line_erase_02"), 1);
        RunTicks(200);  // every rocket, flash and burst back in its pool
        EXPECT_FALSE(board->animPlayer()->isRunning());
        // Each direction counts its own sounds, so the log starts empty for the second one.
        heard.clear();
    }
}

TEST_F(Match3Effects, TwoLineSpecialsCrossWithOneBlastSoundAndNoRocketSound) {
    auto moved = At(3, 3);
    auto other = At(4, 3);
    // Ends such as -30 and 37 lie far outside the board, so no rocket of either line is stopped by
    // a blocked cell.
    auto anims = catalogue->LineCross(moved, other, {-30, 3}, {37, 3}, {3, 37}, {3, -30});
    ASSERT_EQ(anims.size(), 3u);
    for (const auto& a : anims) Play(a);
    RunTicks(40);
    EXPECT_EQ(Heard("m3_small_bomb_line"), 1);
    // The blast sounds for the whole cross. The rockets' own two variants must stay silent, or the
    // lines would be heard on top of it.
    EXPECT_EQ(Heard("m3_line_erase_01") + Heard("m3_line_erase_02"), 0);
    EXPECT_EQ(QMatch3::ViewOf(*moved), nullptr);
    EXPECT_EQ(QMatch3::ViewOf(*other), nullptr);
}

TEST_F(Match3Effects, ALineWithABombFiresRowsThenColumns) {
    const auto& seg = QSegmentConfig::Current();
    // Four groups of three line ends. All of them are 0 or 6, the first and last index of a board
    // seven cells wide and high, so every line runs its full length.
    const QPredefinedAnim::ThreeLineEdges edges{{{0, 0, 0}, {6, 6, 6}, {0, 0, 0}, {6, 6, 6}}};
    auto center = At(3, 3);
    auto anim = catalogue->ThreeLineErase(center, At(3, 4), edges);
    ASSERT_NE(anim, nullptr);
    Play(anim);
    engine::GameObject* root = board->currentMapGrid()->effectRoot();
    int blast = -1, rows = -1, columns = -1;
    for (int tick = 1; tick <= 80; ++tick) {
        world->RunFrame(kTick);
        for (engine::GameObject* fx : root->Children()) {
            if (!fx->ActiveSelf()) continue;
            // The rotation is the only thing that tells the rockets apart: 0 or 180 flies along a
            // row, 90 or -90 along a column. The tests for a negative value keep the first tick of
            // each kind.
            const float turn = fx->GetTransform().LocalRotation();
            if (fx->Name() == "FX_QY_heng_bao" && blast < 0) blast = tick;
            if (fx->Name() != "fx_dj_daodan") continue;
            if ((turn == 0.0f || turn == 180.0f) && rows < 0) rows = tick;
            if ((turn == 90.0f || turn == -90.0f) && columns < 0) columns = tick;
        }
    }
    ASSERT_GE(blast, 0);
    // The rows start one wait after the blast. The columns follow the rows by the interval plus a
    // second wait of the same length, so the two groups never start together.
    EXPECT_NEAR(rows - blast, static_cast<int>(seg.LINE_ERASE_THREE_WAIT_SEG), 2);
    EXPECT_NEAR(columns - rows,
                static_cast<int>(seg.LINE_ERASE_THERR_INTERVAL + seg.LINE_ERASE_THREE_WAIT_SEG), 2);
    EXPECT_EQ(Heard("m3_small_bomb_big"), 1);
    EXPECT_EQ(QMatch3::ViewOf(*center), nullptr);
}

TEST_F(Match3Effects, TheCannonFiresAfterItsPauseAndLastsOneAndAHalfSeconds) {
    std::vector<std::pair<int, bool>> bar;  // tick, shown
    int tick = 0;
    QBoardPredefinedAnim::HudActions hud;
    // The hook is called with false when the bar goes away and true when it returns, and notes the
    // tick count at that moment.
    hud.setBottomBar = [&](bool appear) { bar.emplace_back(tick, appear); };
    catalogue->SetHudActions(hud);
    auto anim = catalogue->CannonErase({2, 0});
    ASSERT_NE(anim, nullptr);
    EXPECT_NEAR(anim->animTime(), 1.5f, 1e-4f);
    Play(anim);
    // Thirteen ticks are 0.26 seconds and still silent; seventeen are 0.34 and the shot has been
    // heard, which puts it near 0.3 seconds. Ticks are run one at a time so that the hook above
    // reads an up-to-date count.
    for (; tick < 13; ++tick) RunTicks(1);
    EXPECT_EQ(Heard("m3_cannon"), 0);
    for (; tick < 17; ++tick) RunTicks(1);
    EXPECT_EQ(Heard("m3_cannon"), 1);
    // The booster bar is away while the cannon fills the bottom, and back when it has done.
    for (; tick < 80; ++tick) RunTicks(1);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_FALSE(bar[0].second);
    EXPECT_LE(bar[0].first, 1);
    EXPECT_TRUE(bar[1].second);
    // The bar is away for as long as the animation says it lasts, 1.5 seconds or 75 ticks, give or
    // take 2.5.
    EXPECT_NEAR((bar[1].first - bar[0].first) * kTick, 1.5f, 2.5f * kTick);
    // The row booster acts at the call and hands the player nothing.
    EXPECT_EQ(catalogue->ArrowErase({0, 2}), nullptr);
    RunTicks(2);
    EXPECT_EQ(Heard("m3_arrow"), 1);
}

// The space after the comma stays part of the second name, so that sound is asked for as " m3_b".
// A list written with spaces after its commas would therefore name sounds that differ from the
// intended ones by that space.
TEST_F(Match3Effects, SoundListsSplitAtCommasWithoutTrimming) {
    for (int i = 0; i < 20; ++i) catalogue->PlayRandomAudio(std::string_view("m3_a, m3_b"));
    // Every pick has to be one of the two names, so the counts add up to the 20 calls. That both
    // turn up depends on the fixture's seed.
    EXPECT_EQ(Heard("m3_a") + Heard(" m3_b"), 20);
    EXPECT_GT(Heard("m3_a"), 0);
    EXPECT_GT(Heard(" m3_b"), 0);
    catalogue->PlayRandomAudio(std::string_view(""));
    EXPECT_EQ(heard.size(), 20u);
}

TEST_F(Match3Effects, NormalEraseSoundsAtTheCallAndReleasesTheViewAfterTheShrink) {
    auto matched = At(4, 4);
    auto anim = catalogue->NormalErase(matched, 0.2f, true, 0);
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("m3_normal_erase_", 0), 0u);
    // The prefix m3_normal_erase_ is 16 characters long, so the number starts at index 16.
    const int n = std::stoi(heard[0].substr(16));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 7);
    // Hit by a special instead of a match: silent.
    catalogue->NormalErase(At(5, 5), 0.0f, false, 0);
    EXPECT_EQ(heard.size(), 1u);

    Play(anim);
    const int shrink = static_cast<int>(QSegmentConfig::Current().Normal_Element_Erase_Seg);
    // The delay of 0.2 seconds is 10 ticks. Half a shrink later the view must still be there; a
    // full shrink after that, half a shrink past the end, it must be gone.
    RunTicks(10 + shrink / 2);
    EXPECT_NE(QMatch3::ViewOf(*matched), nullptr);
    RunTicks(shrink);
    EXPECT_EQ(QMatch3::ViewOf(*matched), nullptr);
}

TEST_F(Match3Effects, SwitchedOnItAnswersAsTheEmptyCatalogue) {
    // The empty catalogue sets the standard. Every call below goes to both through their common
    // base, and the two answers have to match as text, so a method that forgets to look at the
    // switch shows up under its own name.
    QEmptyPredefinedAnim empty;
    catalogue->isEmptyAnim = true;
    auto e = At(3, 3);
    auto other = At(4, 3);
    auto made = QEraseElementFactory::Create(QElementName::NORMAL_B);
    const std::vector<QCoordinate> cells{{1, 1}, {2, 2}};
    const std::vector<std::uint32_t> ticks{1, 2};
    const std::vector<QEraseElementPtr> targets{e, other};
    const QPredefinedAnim::ThreeLineEdges edges{};
    // Each call's answer as text: "-" for none, the count of an array, then any out values. Left
    // out: the spade, which takes the rules' flow and a cell, and the two that do not look at the
    // switch (the refused-swap mark, the win-streak boosters).
    QEraseFlow flow(nullptr, *catalogue, nullptr, nullptr);
    using Call = std::function<std::string(QPredefinedAnim&)>;
    auto one = [](const QEraseAnimPtr& a) { return std::string(a ? "1" : "-"); };
    auto many = [](const QEraseAnims& a) { return std::to_string(a.size()); };
    // The calls use the locals above by reference, so both catalogues get the very same elements
    // and lists. A new catalogue method is covered only when a row for it is added here.
    std::vector<std::pair<const char*, Call>> calls = {
        {"Hammer",
         [&](QPredefinedAnim& c) {
             return one(c.Hammer({1, 1}, 0.5f));
         }},
        {"ArrowErase",
         [&](QPredefinedAnim& c) {
             return one(c.ArrowErase({1, 1}));
         }},
        {"CannonErase",
         [&](QPredefinedAnim& c) {
             return one(c.CannonErase({1, 1}));
         }},
        {"ModifyBooster", [&](QPredefinedAnim& c) { return many(c.ModifyBooster(e, made, 0.1f)); }},
        {"DropGen", [&](QPredefinedAnim& c) { return one(c.DropGen(e)); }},
        {"AddTournamentScore",
         [&](QPredefinedAnim& c) {
             return one(c.AddTournamentScore(e->name(), {1, 1}, 0.f));
         }},
        {"FlySubscript", [&](QPredefinedAnim& c) { return one(c.FlySubscript(e)); }},
        {"SpecialSwapEffect",
         [&](QPredefinedAnim& c) {
             return one(c.SpecialSwapEffect({1, 1}, {1, 2}));
         }},
        {"Swap", [&](QPredefinedAnim& c) { return one(c.Swap(e, true, true)); }},
        {"Shuffle", [&](QPredefinedAnim& c) { return one(c.Shuffle(e)); }},
        {"ShuffleFx", [&](QPredefinedAnim& c) { return one(c.ShuffleFx()); }},
        {"NormalErase", [&](QPredefinedAnim& c) { return one(c.NormalErase(e, 0.1f, true, 1)); }},
        {"EraseWithCfg", [&](QPredefinedAnim& c) { return many(c.EraseWithCfg(e, 0.1f)); }},
        {"EraseWithFx", [&](QPredefinedAnim& c) { return one(c.EraseWithFx(e, "fx", "s")); }},
        {"NoEffectErase", [&](QPredefinedAnim& c) { return one(c.NoEffectErase(e, true, 0.f)); }},
        {"EraseFoam", [&](QPredefinedAnim& c) { return many(c.EraseFoam(*map, e)); }},
        {"GemErase", [&](QPredefinedAnim& c) { return one(c.GemErase(e)); }},
        {"WaterCollect", [&](QPredefinedAnim& c) { return one(c.WaterCollect(e)); }},
        {"MouseCollect", [&](QPredefinedAnim& c) { return one(c.MouseCollect(e)); }},
        {"FishCollect", [&](QPredefinedAnim& c) { return one(c.FishCollect(e, 0.f)); }},
        {"AnimalCollect", [&](QPredefinedAnim& c) { return one(c.AnimalCollect(e)); }},
        {"CoinErase", [&](QPredefinedAnim& c) { return many(c.CoinErase(e, false)); }},
        {"EraseAddMove", [&](QPredefinedAnim& c) { return one(c.EraseAddMove(e, 0.f, true)); }},
        {"BearErase", [&](QPredefinedAnim& c) { return one(c.BearErase(e, 0.f)); }},
        {"LineHErase",
         [&](QPredefinedAnim& c) {
             return many(c.LineHErase(e, {0, 3}, {6, 3}, 1, true, false, ""));
         }},
        {"LineVErase",
         [&](QPredefinedAnim& c) {
             return many(c.LineVErase(e, {3, 6}, {3, 0}, 1, true, false, ""));
         }},
        {"BombErase", [&](QPredefinedAnim& c) { return many(c.BombErase(e, cells, "m3_bomb")); }},
        {"SmallCrossErase",
         [&](QPredefinedAnim& c) { return one(c.SmallCrossErase(e, 0.f, "fx_shizi_A", "s")); }},
        {"Square3x3Erase", [&](QPredefinedAnim& c) { return one(c.Square3x3Erase(e)); }},
        {"FlyPlane",
         [&](QPredefinedAnim& c) {
             return one(c.FlyPlane(e, "fx_cross_extra", 1.0f, {5, 5}, flow));
         }},
        {"PurpleFish",
         [&](QPredefinedAnim& c) {
             // Out values become part of the text, since a caller of a switched-off catalogue
             // still reads the flight time.
             std::uint32_t t = 0;
             auto a = c.PurpleFish(e, {0, 0}, t, true, 0.f);
             return one(a) + " " + std::to_string(t);
         }},
        {"IncreaseEnergy", [&](QPredefinedAnim& c) { return one(c.IncreaseEnergy(e, 0.f)); }},
        {"CombieToSpecial",
         [&](QPredefinedAnim& c) {
             return many(c.CombieToSpecial(e, {4, 3}, 1));
         }},
        {"CombieErase", [&](QPredefinedAnim& c) { return many(c.CombieErase(e, 1)); }},
        {"MagicEraseRay",
         [&](QPredefinedAnim& c) { return one(c.MagicEraseRay(e, cells, ticks, ticks, 1, "m")); }},
        {"MagicEraseStart", [&](QPredefinedAnim& c) { return one(c.MagicEraseStart(e, 10)); }},
        {"MagicEraseEnd", [&](QPredefinedAnim& c) { return one(c.MagicEraseEnd(e, cells)); }},
        {"MagicErase",
         [&](QPredefinedAnim& c) { return one(c.MagicErase(e, other, cells, ticks, ticks, 10, 1, "m")); }},
        {"LineCross",
         [&](QPredefinedAnim& c) {
             return many(c.LineCross(e, other, {0, 3}, {6, 3}, {3, 6}, {3, 0}));
         }},
        {"ThreeLineErase", [&](QPredefinedAnim& c) { return one(c.ThreeLineErase(e, other, edges)); }},
        {"SuperBombErase", [&](QPredefinedAnim& c) { return one(c.SuperBombErase(e, other, cells)); }},
        {"FullScreenErase", [&](QPredefinedAnim& c) { return one(c.FullScreenErase(e, other, 5)); }},
        {"SimpleGen", [&](QPredefinedAnim& c) { return many(c.SimpleGen(e, 0.5f)); }},
        {"CombieTurn", [&](QPredefinedAnim& c) { return many(c.CombieTurn(e, 0.f)); }},
        {"GenJam", [&](QPredefinedAnim& c) { return many(c.GenJam(e, 0.f)); }},
        {"GenFoam", [&](QPredefinedAnim& c) { return many(c.GenFoam(e, 0.f)); }},
        {"GenHoney", [&](QPredefinedAnim& c) { return many(c.GenHoney(e, 0.f)); }},
        {"GenSpecialGrass", [&](QPredefinedAnim& c) { return many(c.GenSpecialGrass(e, 0.f)); }},
        {"ModifyWithCfg", [&](QPredefinedAnim& c) { return many(c.ModifyWithCfg(e, made, 0.f)); }},
        {"BonusModeTurnSpecial",
         [&](QPredefinedAnim& c) { return many(c.BonusModeTurnSpecial(e, made, 0.f)); }},
        {"MagicTurnElement", [&](QPredefinedAnim& c) { return many(c.MagicTurnElement(e, made, 0.f)); }},
        {"ModifyDirectly", [&](QPredefinedAnim& c) { return many(c.ModifyDirectly(e, made, 0.f)); }},
        {"ShellOpen", [&](QPredefinedAnim& c) { return many(c.ShellOpen(e, made, 0.f)); }},
        {"ShellClose", [&](QPredefinedAnim& c) { return many(c.ShellClose(e, made, 0.f)); }},
        {"ModifyColorWood", [&](QPredefinedAnim& c) { return many(c.ModifyColorWood(e, made, 0.f)); }},
        {"CollectionGen",
         [&](QPredefinedAnim& c) {
             int t = -1;
             auto a = c.CollectionGen(e, {6, 6}, QElementName::NORMAL_A, t);
             return one(a) + " " + std::to_string(t);
         }},
        {"GiftBox",
         [&](QPredefinedAnim& c) {
             int t = -1;
             auto a = c.GiftBox(e, {6, 6}, QElementName::NORMAL_A, t);
             return one(a) + " " + std::to_string(t);
         }},
        {"BubbleMachineErase",
         [&](QPredefinedAnim& c) {
             // The list starts with a 9 so that the text shows whether the method replaces,
             // extends or leaves what it was given. The second call does the same without targets
             // and compares only the size.
             std::vector<float> delays{9.0f};
             auto a = c.BubbleMachineErase(e, *map, &targets, delays);
             std::string text = one(a);
             for (float d : delays) text += " " + std::to_string(d);
             std::vector<float> none{9.0f};
             c.BubbleMachineErase(e, *map, nullptr, none);
             return text + " / " + std::to_string(none.size());
         }},
        {"RainBowErase", [&](QPredefinedAnim& c) { return many(c.RainBowErase(e, 1, true)); }},
        {"AppleBox", [&](QPredefinedAnim& c) { return many(c.AppleBox(e, 2)); }},
        {"EraseColorBox",
         [&](QPredefinedAnim& c) {
             return one(c.EraseColorBox(e, {1, 2}));
         }},
        {"EraseColorBottle",
         [&](QPredefinedAnim& c) {
             return one(c.EraseColorBottle(e, {1, 2}));
         }},
        {"FullScreenColorBoxErase",
         [&](QPredefinedAnim& c) { return many(c.FullScreenColorBoxErase(e, 3)); }},
        {"CakeErase", [&](QPredefinedAnim& c) { return one(c.CakeErase(e, 2)); }},
        {"PuddingErase", [&](QPredefinedAnim& c) { return one(c.PuddingErase(e, 2)); }},
        {"ButtonErase",
         [&](QPredefinedAnim& c) { return one(c.ButtonErase(*map, e, 2)) + one(c.ButtonErase(*map, e)); }},
        {"SafeBoxEraseOneLayer", [&](QPredefinedAnim& c) { return one(c.SafeBoxEraseOneLayer(e, 2)); }},
        {"SpreadSandJarErase", [&](QPredefinedAnim& c) { return many(c.SpreadSandJarErase(e, cells)); }},
        {"HoneyJarErase", [&](QPredefinedAnim& c) { return many(c.HoneyJarErase(e)); }},
        {"FlowerPotErase", [&](QPredefinedAnim& c) { return many(c.FlowerPotErase(e, false)); }},
        {"CollectTargetAndEraseWithFx",
         [&](QPredefinedAnim& c) {
             return many(c.CollectTargetAndEraseWithFx(e, QElementName::NORMAL_A, "a", 0.f));
         }},
        {"EraseColorWoodWithFx",
         [&](QPredefinedAnim& c) { return one(c.EraseColorWoodWithFx(e, "fx", "a,b")); }},
        {"SyncMouseHoleState", [&](QPredefinedAnim& c) { return one(c.SyncMouseHoleState(e, true)); }},
        {"TapEffect",
         [&](QPredefinedAnim& c) {
             // These two return nothing, so the row can only show that they run and stay silent.
             c.ShowTapEffect({1, 1}, true);
             c.HideTapEffect();
             return std::string("ok");
         }},
    };
    for (const auto& [name, call] : calls) {
        // Taken anew for each method, so a sound is blamed on the call that made it. The check
        // comes after both calls and covers both catalogues.
        const std::size_t heardBefore = heard.size();
        EXPECT_EQ(call(*catalogue), call(empty)) << name;
        EXPECT_EQ(heard.size(), heardBefore) << name << " made a sound";
    }
    // Nothing was queued, and every piece still has its view.
    EXPECT_FALSE(board->animPlayer()->isRunning());
    EXPECT_NE(QMatch3::ViewOf(*e), nullptr);
    // Creating and releasing views is switched off as well: no view is made for the new element,
    // and the release leaves the old one in place.
    EXPECT_EQ(catalogue->CreateElementView(made), nullptr);
    catalogue->ReleaseElementView(e);
    EXPECT_NE(QMatch3::ViewOf(*e), nullptr);
}

// The first tick on which an effect of a name shows, and where (local position), in spawn order.
struct Sighting {
    int tick;
    glm::vec3 at;
};
using Sightings = std::vector<Sighting>;

// Records a sighting each time an effect turns from hidden to active, so an object that comes back
// from the pool counts again. The map holds each object's state from the previous call, and an
// object it has not met counts as hidden. It has to be called every tick with the same map;
// several names can share one, as it is keyed by object.
void Spot(engine::GameObject* root, const std::string& name, int tick,
          std::map<engine::GameObject*, bool>& shown, Sightings& seen) {
    for (engine::GameObject* fx : root->Children()) {
        if (fx->Name() != name) continue;
        const bool active = fx->ActiveSelf();
        if (active && !shown[fx]) seen.push_back({tick, fx->GetTransform().LocalPosition()});
        shown[fx] = active;
    }
}

TEST_F(Match3Effects, APlaneTurnsTowardsItsSideAndFliesAtLeast48Steps) {
    struct Case {
        glm::vec3 to;
        float turn;  // the sign of the loop
    };
    // The start is the centre of cell (3, 3). Targets to the right, and the one straight along the
    // column, expect a positive turn; the two on the left expect a negative one.
    const glm::vec3 from(3.5f * 128.0f, 3.5f * 128.0f, 0.0f);
    for (Case c :
         {Case{{6.5f * 128.0f, 3.5f * 128.0f, 0.0f}, 1.0f}, Case{{6.5f * 128.0f, 0.5f * 128.0f, 0.0f}, 1.0f},
          Case{{3.5f * 128.0f, 0.5f * 128.0f, 0.0f}, 1.0f}, Case{{0.5f * 128.0f, 3.5f * 128.0f, 0.0f}, -1.0f},
          Case{{0.5f * 128.0f, 6.5f * 128.0f, 0.0f}, -1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        const auto route = QBoardPredefinedAnim::PlaneFlightPath(from, c.to);
        const auto& points = route.points;
        ASSERT_GE(points.size(), 49u);  // 48 steps and the target
        // The route also has an upper limit: at most 182 points, however the loop goes.
        ASSERT_LE(points.size(), 182u);
        EXPECT_EQ(points.back(), c.to);
        EXPECT_GT(route.turned * c.turn, 0.0f);
        // Steps of 10 units, the first along the 52-degree climb.
        const glm::vec2 first = glm::vec2(points[0] - from);
        // The first step is 10 units at 52 degrees, about 6.2 across and 7.9 up, whatever the
        // target, so every plane sets out the same way.
        EXPECT_NEAR(glm::length(first), 10.0f, 1e-3f);
        EXPECT_NEAR(glm::degrees(std::atan2(first.y, first.x)), 52.0f, 1e-3f);
        // It left the loop pointing at the target.
        const std::size_t n = points.size();
        // The last point is the target itself, so the heading on leaving the loop comes from the
        // two points before it. A dot product above 0.9 means it is within about 26 degrees of the
        // target. Routes of the full 182 points are left out of this check.
        const glm::vec2 heading = glm::normalize(glm::vec2(points[n - 2] - points[n - 3]));
        const glm::vec2 toTarget = glm::normalize(glm::vec2(c.to - points[n - 2]));
        if (n < 182u) {
            EXPECT_GT(glm::dot(heading, toTarget), 0.9f);
        }
    }
}

TEST_F(Match3Effects, APlaneMarksItsTargetAndBurstsThereWhenItsFlightEnds) {
    QEraseFlow flow(nullptr, *catalogue, nullptr, nullptr);
    auto special = At(1, 1);
    // An invalid target: nothing at all.
    EXPECT_EQ(catalogue->FlyPlane(special, "fx_cross_extra", 1.0f, QCoordinate{-1, -1}, flow), nullptr);
    // Two ticks give a queued spawn the time to happen, so the empty map shows that nothing was
    // queued either, and not just that the return value was null.
    RunTicks(2);
    EXPECT_TRUE(fxLoads.empty());

    const QCoordinate target{5, 5};
    auto anim = catalogue->FlyPlane(special, "fx_cross_extra", 1.0f, target, flow);
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->animTime(), 0.0f);  // the flight runs on the plane, outside the player
    Play(anim);
    engine::GameObject* root = board->currentMapGrid()->effectRoot();
    const glm::vec3 to(QEraseMapBoard::Coordinate2Pos(target), 0.0f);
    // One map serves all four effect names, as each effect object carries a single name.
    std::map<engine::GameObject*, bool> shown;
    Sightings marks, planes, bursts, flashes;
    int hit = -1;
    float travelled = 0.0f;
    // Starts at the special's own cell, so the plane's first movement counts towards the distance
    // as well.
    glm::vec3 last(QEraseMapBoard::Coordinate2Pos(special->coordinate()), 0.0f);
    for (int tick = 1; tick <= 80; ++tick) {
        world->RunFrame(kTick);
        Spot(root, "FX_tishi", tick, shown, marks);
        Spot(root, "fx_cross_extra", tick, shown, planes);
        Spot(root, "fx_shizi_baozha", tick, shown, bursts);
        Spot(root, "fx_cell_flash", tick, shown, flashes);
        if (hit < 0 && Heard("m3_target_hit") > 0) hit = tick;
        for (engine::GameObject* fx : root->Children()) {
            if (fx->Name() != "fx_cross_extra" || !fx->ActiveSelf()) continue;
            const glm::vec3 now = fx->GetTransform().LocalPosition();
            if (travelled > 0.0f || now != last) travelled += glm::distance(now, last);
            last = now;
        }
    }
    // Exactly one mark, one plane and one burst: the mark and the burst sit on the target's
    // centre, and the plane connects them.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].at, to);
    ASSERT_EQ(planes.size(), 1u);
    // It looped (48 steps of 10 at least) before it dived the rest of the way.
    EXPECT_GT(
        travelled,
        480.0f +
            glm::distance(to, glm::vec3(QEraseMapBoard::Coordinate2Pos(special->coordinate()), 0.0f)) * 0.5f);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].at, to);
    // The flight time is the rules' allowance less 0.12 s: 44 ticks after the plane showed.
    EXPECT_NEAR(hit - planes[0].tick, 44, 1);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].at, to);
    EXPECT_EQ(Heard("m3_target_hit"), 1);
}

TEST_F(Match3Effects, SuperBombFlashesByExactDistance) {
    const auto& seg = QSegmentConfig::Current();
    auto center = At(3, 3);
    auto other = At(4, 3);
    // Distances 1, the square root of 2, twice that and 3: square rings would give 1, 1, 2, 3.
    const std::vector<QCoordinate> cells{{4, 3}, {4, 4}, {5, 5}, {3, 6}};
    // The animation reports a length of 0 although the flashes go on for many ticks: the player is
    // done with it long before the last cell flashes.
    auto anim = catalogue->SuperBombErase(center, other, cells);
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->animTime(), 0.0f);
    Play(anim);
    engine::GameObject* root = board->currentMapGrid()->effectRoot();
    FirstSeen flashes;
    for (int tick = 1; tick <= 60; ++tick) {
        world->RunFrame(kTick);
        Watch(root, "fx_cell_flash", tick, flashes);
    }
    EXPECT_EQ(QMatch3::ViewOf(*center), nullptr);
    EXPECT_EQ(QMatch3::ViewOf(*other), nullptr);
    EXPECT_EQ(Heard("m3_super_bomb"), 1);
    const int start = flashes.at({3, 3});
    // The one extra tick is the update in which the player starts the unit.
    EXPECT_NEAR(start, static_cast<int>(seg.BOMB_ERASE_SUPER_BOMB_DELAY) + 1, 1);
    // Kept as a float because the distances are not whole: (5, 5) is two columns and two rows
    // away, so it is due sqrt(8), about 2.83, gaps after the centre.
    const float gap = static_cast<float>(seg.BOMB_ERASE_GAP_SEG);
    struct Case {
        std::pair<int, int> cell;
        float distance;
    };
    for (Case c : {Case{{4, 3}, 1.0f}, Case{{4, 4}, std::sqrt(2.0f)}, Case{{5, 5}, std::sqrt(8.0f)},
                   Case{{3, 6}, 3.0f}})
        EXPECT_NEAR(flashes.at(c.cell) - start, c.distance * gap, 1.0f)
            << c.cell.first << "," << c.cell.second;
}

TEST_F(Match3Effects, AKilledRayClearsItsSetsHitFlag) {
    // Two rays of one running colour erase; the first target's piece has another colour, so its
    // ray is stopped on its first step, and the second ray, arriving later, no longer bursts.
    auto center = At(3, 3);
    QEraseElementPtr same, differs;
    // Looks through rows 5 and 6 for one piece of the centre's colour and one of another. The
    // assertion after it stops the test if the level does not offer both.
    for (int x = 0; x < 7 && (!same || !differs); ++x)
        for (int y = 5; y < 7; ++y) {
            auto e = At(x, y);
            if (!same && e->color() == center->color()) same = e;
            if (!differs && e->color() != center->color()) differs = e;
        }
    ASSERT_TRUE(same && differs);
    struct Case {
        QEraseElementPtr first;
        int bursts;
    };
    engine::GameObject* root = board->currentMapGrid()->effectRoot();
    for (Case c : {Case{same, 2}, Case{differs, 0}}) {
        SCOPED_TRACE(c.bursts);
        // The second ray has 10 where the first has 0, which makes it the later one. In the first
        // case both rays go to the same piece and both burst, giving the 2 to compare with.
        const std::vector<QCoordinate> targets{c.first->coordinate(), same->coordinate()};
        auto anim = catalogue->MagicEraseRay(center, targets, {0, 10}, {4, 4}, center->color(), "");
        ASSERT_NE(anim, nullptr);
        EXPECT_FLOAT_EQ(anim->animTime(), 0.0f);
        Play(anim);
        std::map<engine::GameObject*, bool> trailShown, burstShown;
        Sightings trails, bursts;
        for (int tick = 1; tick <= 40; ++tick) {
            world->RunFrame(kTick);
            Spot(root, "FX_ts_tuowei_normal", tick, trailShown, trails);
            Spot(root, "FX_ts_D", tick, burstShown, bursts);
        }
        // In the second case the first trail is hidden again before the tick is over, so it is
        // never seen active. The second trail does show, but does not burst, since the rays of one
        // set share the flag.
        EXPECT_EQ(trails.size(), c.bursts == 2 ? 2u : 1u);  // a stopped trail is hidden on its first step
        EXPECT_EQ(bursts.size(), static_cast<std::size_t>(c.bursts));
        // The effects of this case need time to go back to the pool. The next case starts with
        // fresh maps and would count anything still active as its own.
        RunTicks(80);
    }
}

TEST_F(Match3Effects, TwoColourSpecialsGoAsTheBoardWideWaveBegins) {
    // The tick counts below hold only without an extra delay, so a changed config value stops the
    // test here with a clear reason.
    ASSERT_EQ(QSegmentConfig::Current().FULLSCREEN_DELAY, 0u);
    auto moved = At(2, 2);
    auto other = At(3, 2);
    auto anim = catalogue->FullScreenErase(moved, other, 5);
    ASSERT_NE(anim, nullptr);
    EXPECT_NEAR(anim->animTime(), 5 * kTick, 1e-5f);
    Play(anim);
    // The length is 5 ticks: after 4 both views must still be there and the sound unheard, and
    // after 7 it has happened.
    RunTicks(4);
    EXPECT_NE(QMatch3::ViewOf(*moved), nullptr);
    EXPECT_EQ(Heard("m3_color_color"), 0);
    RunTicks(3);
    EXPECT_EQ(Heard("m3_color_color"), 1);
    EXPECT_EQ(QMatch3::ViewOf(*moved), nullptr);
    EXPECT_EQ(QMatch3::ViewOf(*other), nullptr);
    // A colour special swapped with a special when no piece has the colour: its view goes at once.
    auto colour = At(5, 5);
    // With no cells to clear there is nothing to animate, so the result is null, yet the view is
    // released at the call itself.
    EXPECT_EQ(catalogue->MagicErase(At(4, 5), colour, {}, {}, {}, 40, 1, "magic_turn_line"), nullptr);
    EXPECT_EQ(QMatch3::ViewOf(*colour), nullptr);
}

TEST_F(Match3Effects, AColourBoxShowsOneEffectPerEmptiedSlotATenthApart) {
    // The slots hang straight under the view, so the box's squash leaves them where they are.
    auto& object = engine::GameObject::Create("box", board->currentMapGrid()->effectRoot());
    engine::GameObject& root = engine::GameObject::Create("slots", &object);
    auto& view = object.AddComponent<QMatch3::QEraseColorBoxView>();
    // The slots are 10 units apart, so the position of an effect tells which slot it belongs to.
    for (int i = 0; i < 8; ++i) {
        auto& slot = engine::GameObject::Create("slot", &root).AddComponent<engine::SpriteRenderer>();
        slot.GetTransform().SetLocalPosition(glm::vec3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
        view.rockets.emplace_back(&slot);
    }
    view.sprites.resize(6);
    // Each digit is the colour in one slot and 0 an empty slot: slot 0 holds colour 1, slot 1
    // colour 2 and slot 3 colour 3.
    auto box = QEraseElementFactory::Create(QElementName::COLOR_BOX, "12030000");
    view.InitElement(box);
    box->view = &view;
    // Colour 5 is not in the box: it adds nothing but keeps its tenth of a second.
    auto anim = catalogue->EraseColorBox(box, {1, 5, 2, 3});
    ASSERT_NE(anim, nullptr);
    // Four colours are three steps of a tenth apart, so the last one goes at 0.3 seconds.
    EXPECT_NEAR(anim->animTime(), 0.3f, 1e-5f);
    Play(anim);
    engine::GameObject* effects = board->currentMapGrid()->effectRoot();
    std::map<engine::GameObject*, bool> shown;
    Sightings slots12, slots34;
    std::vector<glm::vec3> places;
    for (int tick = 1; tick <= 30; ++tick) {
        world->RunFrame(kTick);
        Spot(effects, "Fx_ColorBox_1", tick, shown, slots12);
        Spot(effects, "Fx_ColorBox_2", tick, shown, slots34);
        for (engine::GameObject* fx : effects->Children())
            if (fx->Name().rfind("Fx_ColorBox_", 0) == 0 && fx->ActiveSelf() &&
                std::find(places.begin(), places.end(), fx->GetTransform().Position()) == places.end())
                places.push_back(fx->GetTransform().Position());
    }
    ASSERT_EQ(slots12.size(), 2u);  // slots 0 and 1
    ASSERT_EQ(slots34.size(), 1u);  // slot 3
    // Colour 1 goes at 0 and colour 2 at 0.2, because colour 5 uses up the tenth between them: 10
    // ticks. Colour 3 follows a tenth later, 5 ticks.
    EXPECT_EQ(slots12[1].tick - slots12[0].tick, 10);
    EXPECT_EQ(slots34[0].tick - slots12[1].tick, 5);
    EXPECT_EQ(places, (std::vector<glm::vec3>{view.rockets[0]->GetTransform().Position(),
                                              view.rockets[1]->GetTransform().Position(),
                                              view.rockets[3]->GetTransform().Position()}));
    // All three colours are gone, so the box is empty. Colours 1 and 2 account for the two sounds
    // counted next, as 5 finds nothing and 3 is the one that empties the box.
    EXPECT_TRUE(view.IsEmpty());
    // The colour that empties the box sounds no erase.
    EXPECT_EQ(Heard("m3_color_box_erase_01") + Heard("m3_color_box_erase_02"), 2);
}

TEST_F(Match3Effects, ObstacleStepsNameTheirEffectsByLayerAndColour) {
    // The safe box acts at once and hands the player nothing.
    auto box = At(2, 4);
    // The layer number becomes part of both the sound's and the effect's name.
    EXPECT_EQ(catalogue->SafeBoxEraseOneLayer(box, 3), nullptr);
    EXPECT_EQ(Heard("m3_safety_box_3"), 1);
    RunTicks(1);
    EXPECT_EQ(fxLoads["FX_SafeBox_3_disappear"], 1);
    // Coloured wood cracks in the colour its parameter names; 0 and numbers past 6 are clamped.
    for (auto [param, fx] : {std::pair{"3", "fx_wood_2_white"}, std::pair{"0", "fx_wood_2_blue"},
                             std::pair{"9", "fx_wood_2_purple"}}) {
        auto wood = QEraseElementFactory::Create(QElementName::COLOR_WOOD2, param);
        wood->SetCoordinate({1, 1});
        auto made = QEraseElementFactory::Create(QElementName::COLOR_WOOD1, param);
        made->SetCoordinate({1, 1});
        // The effect's name has to be chosen for this call alone. The config row is shared by
        // every element of the kind, so a name written into it would carry over to wood of another
        // colour.
        auto anims = catalogue->ModifyColorWood(wood, made, 0.0f);
        ASSERT_EQ(anims.size(), 1u);
        Play(anims[0]);
        RunTicks(3);
        EXPECT_EQ(fxLoads[fx], 1) << param;
    }
    // The shared row is left as it was.
    EXPECT_TRUE(QMatch3::QEraseConfig::elementConfig().GetConfig(QElementName::COLOR_WOOD2).erase_fx.empty());
}

TEST_F(Match3Effects, AnAnimalFliesAsItsOwnViewAndThePlayerWaitsForItsCounter) {
    // The goal must want this target, or the catalogue would have no counter to fly the animal to.
    auto runtime = Runtime({{"COLLECTION", 3, false}});
    catalogue->Init(nullptr, runtime);
    const glm::vec3 counter(0.0f, 900.0f, 0.0f);
    catalogue->SetHudLookups({[counter](QLvTarget) { return counter; }, {}, {}});
    int lowered = -1;
    int tick = 0;
    auto listener = QEventManager::Instance()->Listen<GameEvents::ReduceTargetDisplay>(
        [&](GameEvents::ReduceTargetDisplay*) { lowered = tick; });
    auto animal = QEraseElementFactory::Create(QElementName::COLLECTION1);
    animal->SetCoordinate({2, 1});
    auto& object = engine::GameObject::Create("animal", board->currentMapGrid()->mapRoot.Get());
    auto& view = object.AddComponent<QMatch3::QEraseAnimalsView>();
    animal->view = &view;
    // The view is placed on its cell by hand, since the model's coordinate alone does not move it.
    view.GetTransform().SetPosition(board->Coordinate2WordPos(animal->coordinate()));

    auto anim = catalogue->AnimalCollect(animal);
    ASSERT_NE(anim, nullptr);
    const auto& seg = QSegmentConfig::Current();
    const glm::vec3 start = board->Coordinate2WordPos(animal->coordinate());
    // The counter's position takes the depth of the start, so only the distance in the plane
    // counts. The pace is BIRD_TARGET_FLY_TIME ticks for every 800 units.
    const float flight = glm::distance(glm::vec3(counter.x, counter.y, start.z), start) * kTick *
                         static_cast<float>(seg.BIRD_TARGET_FLY_TIME) / 800.0f;
    // Two thirds of a second pass before the flight. The closing part is the same as for a piece:
    // 98 percent of the flight and 0.04 seconds.
    const float arrival = 2.0f / 3.0f + 0.98f * flight + 0.04f;
    // Unlike a piece's flight, the whole of it belongs to the animation.
    EXPECT_NEAR(anim->animTime(), arrival, 1e-4f);
    Play(anim);
    float leftmost = start.x;
    for (tick = 1; tick <= 400 && lowered < 0; ++tick) {
        world->RunFrame(kTick);
        leftmost = std::min(leftmost, view.GetTransform().Position().x);
        // The player must stay busy through the flight. The last three ticks are left out, because
        // the exact tick of the end depends on rounding.
        if (tick * kTick < arrival - 3 * kTick) {
            EXPECT_TRUE(board->animPlayer()->isRunning()) << tick;
        }
    }
    ASSERT_GE(lowered, 0);
    EXPECT_NEAR(static_cast<float>(lowered) * kTick, arrival, 2.5f * kTick);
    // The counter is at x = 0, so the whole path is watched for its leftmost point, which has to
    // lie at least 20 units left of the start.
    EXPECT_LT(leftmost, start.x - 20.0f);  // the arc sets out to the left
    EXPECT_EQ(animal->view, nullptr);

    // Once its counter is finished an animal is released without flying.
    catalogue->SetHudLookups({[counter](QLvTarget) { return counter; }, [](QLvTarget) { return true; }, {}});
    auto late = QEraseElementFactory::Create(QElementName::COLLECTION1);
    auto& lateView = engine::GameObject::Create("late").AddComponent<QMatch3::QEraseAnimalsView>();
    late->view = &lateView;
    auto quick = catalogue->AnimalCollect(late);
    ASSERT_NE(quick, nullptr);
    // The animation exists, so the player still has a unit to start, but its length is 0 as there
    // is no flight to wait for.
    EXPECT_FLOAT_EQ(quick->animTime(), 0.0f);
}

TEST_F(Match3Effects, ANestPopsItsEggsAsTheRulesTakeThem) {
    auto& object = engine::GameObject::Create("nest", board->currentMapGrid()->effectRoot());
    auto& view = object.AddComponent<QMatch3::QEraseNestView>();
    for (int i = 0; i < 8; ++i) {
        auto& egg = engine::GameObject::Create("egg", &object).AddComponent<engine::SpriteRenderer>();
        egg.GetTransform().SetLocalPosition(glm::vec3(20.0f * static_cast<float>(i), 5.0f, 0.0f));
        view.eggs.emplace_back(&egg);
    }
    auto box = QEraseElementFactory::Create(QElementName::APPLE_BOX);
    auto* nest = dynamic_cast<QEraseAppleBoxElement*>(box.get());
    ASSERT_NE(nest, nullptr);
    // The count is set before InitElement, so that the view starts out showing three eggs.
    nest->SetAppleCount(3);
    view.InitElement(box);
    box->view = &view;
    // The view fills from the end: with three eggs, slots 5, 6 and 7 are shown, and egg n sits in
    // slot 7 - n. So eggs 2 and 1, the ones taken below, are slots 5 and 6. Their positions are
    // noted before they go.
    const glm::vec3 egg5 = view.eggs[5]->GetTransform().Position();
    const glm::vec3 egg6 = view.eggs[6]->GetTransform().Position();
    // Two taken, one left: egg 2 goes and then egg 1, before anything is played.
    nest->SetAppleCount(1);
    // The model already holds the new count when the effect is asked for; the 2 says how many eggs
    // have just been taken.
    auto anims = catalogue->AppleBox(box, 2);
    ASSERT_EQ(anims.size(), 1u);
    engine::GameObject* effects = board->currentMapGrid()->effectRoot();
    std::vector<std::pair<int, glm::vec3>> pops;
    for (int tick = 1; tick <= 12; ++tick) {
        world->RunFrame(kTick);
        // An effect stays active for several ticks, so a position already noted is not added again
        // and each pop keeps its first tick.
        for (engine::GameObject* fx : effects->Children())
            if (fx->Name() == "fx_dish" && fx->ActiveSelf() &&
                std::none_of(pops.begin(), pops.end(),
                             [&](const auto& p) { return p.second == fx->GetTransform().Position(); }))
                pops.emplace_back(tick, fx->GetTransform().Position());
    }
    ASSERT_EQ(pops.size(), 2u);
    EXPECT_EQ(pops[0].second, egg5);
    EXPECT_EQ(pops[1].second, egg6);
    // The pops are a tenth of a second apart, and they come although the returned animation has
    // not been given to the player yet.
    EXPECT_EQ(pops[1].first - pops[0].first, 5);
    EXPECT_FALSE(view.eggs[6]->Owner().ActiveSelf());
    EXPECT_TRUE(view.eggs[7]->Owner().ActiveSelf());
    // The nest's own reaction waits for the player.
    EXPECT_EQ(Heard("m3_nest_egg"), 0);
    Play(anims[0]);
    RunTicks(2);
    EXPECT_EQ(Heard("m3_nest_egg"), 1);
}

TEST_F(Match3Effects, BreadFliesOnlyWhenItsCounterWantsIt) {
    // Towels are no flying target: the cake answers only its own step.
    auto cake = At(1, 2);
    // Called without Init, so there is no goal and nothing flies: the list holds a single
    // animation, and the sound comes at the call.
    EXPECT_EQ(catalogue->RainBowErase(cake, 2, false).size(), 1u);
    EXPECT_EQ(Heard("m_towel_collect"), 1);
    // Without a bread target the machine only jolts.
    auto machine = At(2, 2);
    Play(catalogue->WaterCollect(machine));
    RunTicks(6);
    EXPECT_EQ(fxLoads["fx_fly_target"], 0);

    // The same call on the same machine now has a goal that wants bread, and that alone turns the
    // jolt into a flight.
    catalogue->Init(nullptr, Runtime({{"BREAD", 3, false}}));
    // The bread flies on its own: the machine's animation is over at once.
    auto anim = catalogue->WaterCollect(machine);
    EXPECT_FLOAT_EQ(anim->animTime(), 0.0f);
    Play(anim);
    RunTicks(6);
    EXPECT_EQ(fxLoads["fx_fly_target"], 1);
    EXPECT_FALSE(board->animPlayer()->isRunning());
}

TEST_F(Match3Effects, TweenHelpersCaptureAtTheCallAndAChaseStopsWithItsTarget) {
    auto& mover = engine::GameObject::Create("mover", board->currentMapGrid()->effectRoot());
    mover.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    // The target has two coordinates; the depth is taken from the transform at the call, 5. The
    // later change to 9 is overwritten, so the move ends at (100, 0, 5).
    QMatch3::QEraseTweenExtension::DOLocalMove(mover.GetTransform(), {100.0f, 0.0f}, 0.1f);
    mover.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 9.0f));
    RunTicks(6);
    EXPECT_EQ(mover.GetTransform().LocalPosition(), glm::vec3(100.0f, 0.0f, 5.0f));

    // The Bezier starts where the transform was at the call, even when it is moved before it runs.
    QMatch3::QEraseTweenExtension::DoBezier(mover.GetTransform(), {0.0f, 200.0f, 0.0f}, {200.0f, 0.0f, 0.0f},
                                            0.1f, engine::Space::Local);
    // Without the captured start the curve would begin at -500 instead of at 100, where the first
    // move had ended.
    mover.GetTransform().SetLocalPosition(glm::vec3(-500.0f, 0.0f, 0.0f));
    world->RunFrame(0.05f);  // half the time, u = 0.75 under the default ease (out-quad)
    const float u = 0.75f;
    // The quadratic Bezier by hand: x = 0.0625 * 100 + 0.5625 * 200 = 118.75 and y = 0.375 * 200 =
    // 75.
    const glm::vec2 expected = (1 - u) * (1 - u) * glm::vec2(100.0f, 0.0f) +
                               2 * u * (1 - u) * glm::vec2(0.0f, 200.0f) + u * u * glm::vec2(200.0f, 0.0f);
    EXPECT_NEAR(mover.GetTransform().LocalPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(mover.GetTransform().LocalPosition().y, expected.y, 1e-3f);
    // Lets the curve finish, so that it does not write over the position set for the chase.
    RunTicks(5);

    auto piece = At(5, 0);
    ASSERT_NE(QMatch3::ViewOf(*piece), nullptr);
    mover.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    QMatch3::QEraseTweenExtension::DoElementChase(mover.GetTransform(), piece, 0.2f);
    // Four ticks are 0.08 of the 0.2 seconds, so the mover is on its way but not there.
    RunTicks(4);
    const glm::vec3 halfway = mover.GetTransform().LocalPosition();
    EXPECT_GT(glm::length(halfway), 1.0f);
    catalogue->ReleaseElementView(piece);
    // Ten more ticks go past the planned end. The mover keeps its place to the bit, so the chase
    // has stopped and neither jumps to the goal nor goes back.
    RunTicks(10);
    EXPECT_EQ(mover.GetTransform().LocalPosition(), halfway);

    // A label's outline fades in alpha alone and keeps its colour and width; a label destroyed
    // during the fade ends it quietly.
    auto& label = engine::GameObject::Create("label").AddComponent<engine::UiText>();
    label.SetOutline(engine::Color{0.2f, 0.4f, 0.6f, 1.0f}, 3.0f);
    QMatch3::QEraseTweenExtension::DoFade(label, 0.0f, 0.1f);
    world->RunFrame(0.05f);  // u = 0.75 under the default ease
    // The alpha runs from 1 to 0, so at u = 0.75 a quarter is left. The blue value is checked to
    // show that the colour itself is not blended.
    EXPECT_NEAR(label.OutlineColor().a, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(label.OutlineColor().b, 0.6f);
    RunTicks(5);
    EXPECT_FLOAT_EQ(label.OutlineColor().a, 0.0f);
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 3.0f);
    QMatch3::QEraseTweenExtension::DoFade(label, 1.0f, 0.2f);
    engine::Destroy(label.Owner());
    // Runs past the 0.2 seconds of the fade. There is nothing to compare: the test passes if the
    // tween does not touch the destroyed label.
    RunTicks(15);
}

TEST_F(Match3Effects, ABearFliesAsItsViewDrawsIt) {
    struct Case {
        std::string param;
        float size;
        const char* sway;
    };
    for (const Case& c :
         {Case{"4", 2.0f, "fly_target_sway_bear"}, Case{"3", 2.0f, "fly_target_sway_bear2"}}) {
        auto bear = QEraseElementFactory::Create(QElementName::BEAR, c.param);
        engine::SpriteRenderer& picture = DrawBear(bear);
        // An angle other than 0, so that the check on the shadow's icon shows a copied rotation
        // and not a default.
        picture.GetTransform().SetLocalRotation(30.0f);
        // The flight size is the inverse of the bear's size: both kinds have size 2 and so fly at
        // 0.5. What differs between them is the sway animation.
        EXPECT_FLOAT_EQ(catalogue->GetFlyTargetSize(*bear), 1.0f / c.size) << c.param;
        EXPECT_EQ(catalogue->GetFlyTargetFloatAnimation(QLvTarget::BEAR, *bear), c.sway) << c.param;

        auto& flyObject = engine::GameObject::Create("fly");
        auto& mainRoot = engine::GameObject::Create("main", &flyObject);
        auto& shadowRoot = engine::GameObject::Create("shadow", &flyObject);
        auto& fly = flyObject.AddComponent<QMatch3::QEraseFlyElement>();
        fly.mainRoot = &mainRoot;
        fly.shadowRoot = &shadowRoot;
        fly.mainIcon = &engine::GameObject::Create("icon", &mainRoot).AddComponent<engine::SpriteRenderer>();
        fly.shadowIcon =
            &engine::GameObject::Create("icon", &shadowRoot).AddComponent<engine::SpriteRenderer>();
        fly.SetElement(*bear, "Effect", 900);
        // The flying copy takes its scale from the picture in the bear's view, not from the
        // element, so it looks the same as the bear it replaces.
        EXPECT_EQ(fly.baseScale, picture.GetTransform().LocalScale());
        EXPECT_EQ(fly.mainIcon->GetTransform().LocalScale(), picture.GetTransform().LocalScale());
        EXPECT_FLOAT_EQ(fly.shadowIcon->GetTransform().LocalRotation(), 30.0f);
        EXPECT_EQ(fly.mainIcon->GetTransform().LocalPosition(), glm::vec3(0.0f));
    }
    // Anything but a bear keeps size 1.
    EXPECT_FLOAT_EQ(catalogue->GetFlyTargetSize(*At(0, 0)), 1.0f);
}

// A bear that leaves its cell for its counter gives up its view only once the flight has read its
// size from it: it lands at half the scale of a one-cell piece.
TEST_F(Match3Effects, ABearLeavingItsCellFliesAtItsViewsSize) {
    const glm::vec3 counter(0.0f, 900.0f, 0.0f);
    catalogue->SetHudLookups({[counter](QLvTarget) { return counter; }, {}, {}});
    bool arrived = false;
    auto listener = QEventManager::Instance()->Listen<GameEvents::ReduceTargetDisplay>(
        [&](GameEvents::ReduceTargetDisplay*) { arrived = true; });
    auto bear = QEraseElementFactory::Create(QElementName::BEAR, "4");
    bear->SetCoordinate(QCoordinate{3, 3});
    DrawBear(bear);
    // Holds only while the bear has its view. If the view went before the flight had read the
    // size, the scale at the end would come out differently.
    ASSERT_FLOAT_EQ(catalogue->GetFlyTargetSize(*bear), 0.5f);

    Play(catalogue->FlyToTarget(bear, true, 0.0f));
    engine::GameObject* root = board->currentMapGrid()->effectRoot();
    engine::GameObject* flying = nullptr;
    for (int tick = 0; tick < 400 && !arrived; ++tick) {
        world->RunFrame(kTick);
        // The pointer is kept past arrival, when the effect may already be parked, because its
        // final scale is read from it after the loop.
        for (engine::GameObject* fx : root->Children())
            if (fx->Name() == "fx_fly_target") flying = fx;
    }
    ASSERT_TRUE(arrived);
    ASSERT_NE(flying, nullptr);
    const auto& curve = QMatch3::QEraseConfig::segConfig().flyTargetBearScaleCurve;
    // The size of 0.5 is multiplied by the last value of the config's scale curve, or by 1 when no
    // curve is set.
    const float end = 0.5f * (curve ? curve->Evaluate(1.0f) : 1.0f);
    EXPECT_NEAR(flying->GetTransform().LocalScale().x, end, 1e-3f);
    EXPECT_EQ(QMatch3::ViewOf(*bear), nullptr);
}

// A gift piece of the win streak: the dialog's icon for its kind flies onto the cell, then the old
// view gives way to the gift's. Without an icon the piece still shows, with no flight.
TEST_F(Match3Effects, AWinStreakGiftFliesItsIconOntoTheCellAndShowsThePiece) {
    auto& hud = engine::GameObject::Create("gift");
    auto& icon = engine::GameObject::Create("bomb", &hud);
    icon.GetTransform().SetPosition(glm::vec3(-300.0f, 700.0f, 0.0f));
    icon.GetTransform().SetLocalRotation(20.0f);
    auto& shine = engine::GameObject::Create("Shine", &icon).AddComponent<engine::UiImage>();
    for (bool withIcon : {true, false}) {
        SCOPED_TRACE(withIcon ? "icon" : "no icon");
        heard.clear();
        // The lookup is a hook shared by the whole process, and the lambda refers to locals of
        // this test. It therefore has to be reset at the end, before those locals go.
        QMatch3::BoardViewLookups::Current().giftBoosterIcon = [&](QElementName kind) -> engine::Transform* {
            return withIcon && kind == QElementName::BOMB ? &icon.GetTransform() : nullptr;
        };
        const QCoordinate cell = withIcon ? QCoordinate{2, 3} : QCoordinate{4, 3};
        auto old = At(cell.x, cell.y);
        ASSERT_NE(QMatch3::ViewOf(*old), nullptr);
        auto gift = Put(QElementName::BOMB, cell);
        const float delay = 0.06f;
        auto anims = catalogue->ConstantWinBoosterReplace(old, gift, delay);
        ASSERT_EQ(anims.size(), 1u);
        const float fly = QSegmentConfig::Current().CONSTANT_WIN_BOOSTER_FLY;
        // With an icon the animation covers the delay, the flight and 0.05 seconds before the
        // views are exchanged. Without one only the delay of 0.06 is left.
        EXPECT_NEAR(anims[0]->animTime(), withIcon ? delay + fly + 0.05f : delay, 1e-4f);
        Play(anims[0]);
        // One tick past the landing, but still inside the 0.05 seconds, which are 2.5 ticks. This
        // is the short span in which the icon has arrived and the old view still stands.
        RunTicks(static_cast<int>((delay + fly) / kTick) + 1);
        if (withIcon) {
            // Landed, shrunk, upright and without its shine; the board still shows the old piece.
            const glm::vec3 end = board->Coordinate2WordPos(cell);
            EXPECT_NEAR(icon.GetTransform().Position().x, end.x, 1.0f);
            EXPECT_NEAR(icon.GetTransform().Position().y, end.y, 1.0f);
            EXPECT_NEAR(icon.GetTransform().LocalScale().x, 0.75f, 1e-3f);
            EXPECT_NEAR(icon.GetTransform().LocalRotation(), 0.0f, 1e-3f);
            EXPECT_NEAR(shine.GetColor().a, 0.0f, 1e-3f);
            EXPECT_TRUE(icon.ActiveSelf());
            EXPECT_NE(QMatch3::ViewOf(*old), nullptr);
        }
        // Four more ticks go past the exchange. In the second round the icon is off simply because
        // the first round switched it off.
        RunTicks(4);
        EXPECT_FALSE(icon.ActiveSelf());
        EXPECT_EQ(QMatch3::ViewOf(*old), nullptr);
        EXPECT_NE(QMatch3::ViewOf(*gift), nullptr);
        EXPECT_EQ(Heard("m3_booster_replace"), 1);
    }
    QMatch3::BoardViewLookups::Current().giftBoosterIcon = nullptr;
}

// An energy bomb's charge effect hangs from its number, which shows the new charge; foam that
// grows over a special stills it and draws it just over the foam.
TEST_F(Match3Effects, AChargedBombShowsItsNumberAndFoamStillsTheSpecialItCovers) {
    auto bomb = QEraseElementFactory::Create(QElementName::ENERGYBOMB_A);
    static_cast<QEraseEnergyBombElement&>(*bomb).SetEnergy(4);
    bomb->SetCoordinate({1, 1});
    map->GetCell(1, 1)->Set(QElementLayer::OBJECT, bomb);
    auto& bombObject = engine::GameObject::Create("bomb", board->currentMapGrid()->mapRoot.Get());
    auto& bombView = bombObject.AddComponent<QMatch3::QEraseEnergyBombView>();
    bombView.num = &engine::GameObject::Create("num", &bombObject).AddComponent<engine::TextRenderer>();
    bombView.InitElement(bomb);
    bomb->view = &bombView;
    // A wrong number is written first, so the 4 read after the call must have come from
    // IncreaseEnergy and not from InitElement.
    bombView.num->SetText("9");
    // The number changes at the call and nothing is returned for the player. The effect spawns a
    // little later, which is what the two ticks are for.
    EXPECT_EQ(catalogue->IncreaseEnergy(bomb, 0.0f), nullptr);
    EXPECT_EQ(bombView.num->Text(), "4");
    RunTicks(2);
    const auto charge =
        std::find_if(bombView.num->Owner().Children().begin(), bombView.num->Owner().Children().end(),
                     [](engine::GameObject* child) { return child->Name() == "fx_dj_dingshi_A"; });
    ASSERT_NE(charge, bombView.num->Owner().Children().end());
    EXPECT_TRUE((*charge)->ActiveSelf());
    EXPECT_EQ((*charge)->GetTransform().LocalPosition(), glm::vec3(0.0f));

    auto special = Put(QElementName::LINE_H, {5, 5});
    auto& specialObject = engine::GameObject::Create("line", board->currentMapGrid()->mapRoot.Get());
    auto& specialRoot = engine::GameObject::Create(
        "root",
        &engine::GameObject::Create("content", &engine::GameObject::Create("anchor", &specialObject)));
    auto& specialView = specialObject.AddComponent<QMatch3::QEraseSpecialElementView>();
    auto& glow = engine::GameObject::Create("glow", &specialRoot);
    auto& sprite = glow.AddComponent<engine::SpriteRenderer>();
    // An order other than 0 shows that the special's pictures keep their order among themselves
    // when they are raised as a group.
    sprite.SetSortingOrder(3);
    auto& clips = glow.AddComponent<engine::ClipAnimation>();
    specialView.InitElement(special);
    special->view = &specialView;
    auto foam = Put(QElementName::FOAM, {5, 5}, QElementLayer::FOAM);
    auto anims = catalogue->GenFoam(foam, 0.0f);
    ASSERT_EQ(anims.size(), 1u);
    Play(anims[0]);
    // Queueing alone must not still the special: its clip runs on until the foam has grown over
    // it.
    EXPECT_TRUE(clips.Enabled());
    RunTicks(static_cast<int>(0.75f * QSegmentConfig::Current().SPREAD_GEN_SEG) + 2);
    EXPECT_FALSE(clips.Enabled());
    // The foam's order, plus 1 to lie over it, plus the sprite's own 3.
    EXPECT_EQ(sprite.SortingOrder(), QEraseDefine::ElementLayerToOrder(QElementLayer::FOAM, false) + 1 + 3);
    EXPECT_EQ(Heard("m3_cream_gen"), 1);
}

// Bonus mode turns a piece into a special: a trail flies from the moves label to the cell, at most
// a second however far, and a burst there exchanges the views. Both draw over the board.
TEST_F(Match3Effects, ABonusTurnFliesFromTheMovesLabelAndBurstsOverThePieces) {
    struct Case {
        QCoordinate cell;
        float away;
        float flight;
    };
    const int effectLayer = engine::SortingLayers::IdOf("Effect");
    // 400 units take 0.4 seconds, a pace of 1000 units a second. 2000 units would need 2 seconds
    // and are held to the limit of 1.
    for (const Case& c : {Case{{3, 3}, 400.0f, 0.4f}, Case{{5, 3}, 2000.0f, 1.0f}}) {
        SCOPED_TRACE(c.away);
        auto old = At(c.cell.x, c.cell.y);
        ASSERT_NE(QMatch3::ViewOf(*old), nullptr);
        auto made = Put(QElementName::BOMB, c.cell);
        const glm::vec3 end = board->Coordinate2WordPos(c.cell);
        // The moves label is placed straight above the cell at the wanted distance, so the
        // flight's length depends on that number alone.
        catalogue->SetHudLookups({{}, {}, [end, c] { return end + glm::vec3(0.0f, c.away, 0.0f); }});
        const float delay = 0.1f;
        auto anims = catalogue->BonusModeTurnSpecial(old, made, delay);
        ASSERT_EQ(anims.size(), 1u);
        EXPECT_NEAR(anims[0]->animTime(), delay + c.flight, 1e-4f);
        Play(anims[0]);
        RunTicks(static_cast<int>((delay + c.flight) / kTick) + 2);
        EXPECT_EQ(QMatch3::ViewOf(*old), nullptr);
        EXPECT_NE(QMatch3::ViewOf(*made), nullptr);
        for (const char* name : {"FX_jiesuan_tuowei", "fx_tihuan_baozha"}) {
            SCOPED_TRACE(name);
            engine::GameObject* fx = nullptr;
            // The pool may hold parked effects of the same name, so only an active child is
            // accepted.
            for (engine::GameObject* child : board->currentMapGrid()->effectRoot()->Children())
                if (child->Name() == name && child->ActiveSelf()) fx = child;
            ASSERT_NE(fx, nullptr);
            EXPECT_NEAR(fx->GetTransform().Position().x, end.x, 1.0f);
            EXPECT_NEAR(fx->GetTransform().Position().y, end.y, 1.0f);
            // Every system of the effect is checked, the sub-emitter included, because each has a
            // sorting layer of its own and one left behind would draw among the pieces.
            for (engine::ParticleSystem* system : fx->GetComponentsInChildren<engine::ParticleSystem>(true))
                EXPECT_EQ(system->SortingLayer(), effectLayer);
        }
        // Gives the trail and the burst 2.2 seconds to go back to the pool, so that the second
        // case does not find those of the first.
        RunTicks(110);
    }
    EXPECT_EQ(Heard("m3_steps_turn_booster"), 2);
    EXPECT_EQ(Heard("m3_booster_replace"), 2);
}

// A layer given up: the old view shrinks for the first quarter of the time, the new one grows over
// the next half and settles in the last quarter, which runs outside the animation.
TEST_F(Match3Effects, ALayerGivenUpExchangesItsViewsAQuarterIn) {
    const QCoordinate cell{2, 2};
    auto old = At(cell.x, cell.y);
    ASSERT_NE(QMatch3::ViewOf(*old), nullptr);
    auto next = Put(QElementName::NORMAL_B, cell);
    const float delay = 0.4f;
    auto anims = catalogue->DecreaseLayerModify(old, next, delay);
    ASSERT_EQ(anims.size(), 1u);
    // Of the 0.4 seconds the animation reports 0.3: 0.1 for the old view to shrink and 0.2 for the
    // new one to grow. The last 0.1 is not waited for.
    EXPECT_NEAR(anims[0]->animTime(), 0.75f * delay, 1e-4f);
    Play(anims[0]);
    // A quarter of the time is about 5 ticks; with two more the exchange has just happened, well
    // before the animation ends.
    RunTicks(static_cast<int>(0.25f * delay / kTick) + 2);
    EXPECT_EQ(QMatch3::ViewOf(*old), nullptr);
    EXPECT_NE(QMatch3::ViewOf(*next), nullptr);
}

TEST_F(Match3Effects, TheBoardsFadeTakesAViewsNumbersWithItsPictures) {
    auto piece = At(3, 3);
    QEraseElementView* view = QMatch3::ViewOf(*piece);
    ASSERT_NE(view, nullptr);
    auto& picture =
        engine::GameObject::Create("picture", &view->Owner()).AddComponent<engine::SpriteRenderer>();
    auto& number = engine::GameObject::Create("number", &view->Owner()).AddComponent<engine::TextRenderer>();
    // A green value other than 1 makes it visible if the fade were to touch the colour along with
    // the alpha.
    number.SetColor({1.0f, 0.9f, 0.2f, 1.0f});
    auto anim = catalogue->Disappear(*view, 0.8f);
    ASSERT_NE(anim, nullptr);
    EXPECT_NEAR(anim->animTime(), 0.8f, 1e-4f);
    Play(anim);
    // The fade lasts 40 ticks, so this is the middle, where the number has to be partly faded. A
    // number that jumped to 0 at once or waited for the end would fail here; the 25 ticks below
    // then go past the end.
    RunTicks(20);
    EXPECT_GT(number.GetColor().a, 0.05f);
    EXPECT_LT(number.GetColor().a, 0.95f);
    RunTicks(25);
    EXPECT_NEAR(picture.GetColor().a, 0.0f, 1e-4f);
    EXPECT_NEAR(number.GetColor().a, 0.0f, 1e-4f);
    EXPECT_NEAR(number.GetColor().g, 0.9f, 1e-4f);  // only the alpha goes
}

}  // namespace
