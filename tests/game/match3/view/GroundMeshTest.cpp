#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseElementCreator.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapBase.h"
#include "game/match3/view/IUVAdapter.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseGroundMesh.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QEraseGroundMesh;
using QMatch3::QUVElementAdapter;
using QMatch3::QUVGroundAdapter;

class Match3BoardGround : public ::testing::Test {
protected:
    QEraseGroundMesh& Floor(int w, int h) {
        auto& object = engine::GameObject::Create("ground");
        auto& mesh = object.AddComponent<QEraseGroundMesh>();
        mesh.InitMap(w, h, 128, std::make_shared<QUVGroundAdapter>());
        return mesh;
    }

    viewtest::ScopedWorld world;
};

TEST_F(Match3BoardGround, CellsSetTheMasksOfTheTilesAroundThem) {
    QEraseGroundMesh& mesh = Floor(4, 4);
    mesh.SetPiece(1, 1, true);
    EXPECT_EQ(mesh.MaskAt(1, 1), 8);
    EXPECT_EQ(mesh.MaskAt(2, 1), 4);
    EXPECT_EQ(mesh.MaskAt(1, 2), 2);
    EXPECT_EQ(mesh.MaskAt(2, 2), 1);

    QEraseGroundMesh& pair = Floor(4, 4);
    pair.SetPiece(0, 0, true);
    pair.SetPiece(1, 0, true);
    EXPECT_EQ(pair.MaskAt(1, 0), 12);
    EXPECT_EQ(pair.MaskAt(1, 1), 3);
    // A cell that was never added leaves every mask as it was; one outside the board is ignored.
    pair.SetPiece(3, 3, false);
    pair.SetPiece(4, 0, true);
    pair.SetPiece(-1, 0, true);
    int filled = 0;
    for (int ty = 0; ty < pair.height(); ++ty)
        for (int tx = 0; tx < pair.width(); ++tx) filled += pair.MaskAt(tx, ty) != 0;
    EXPECT_EQ(filled, 6);
    // Removing a cell clears only its own bits.
    pair.SetPiece(0, 0, false);
    EXPECT_EQ(pair.MaskAt(1, 0), 8);
    EXPECT_EQ(pair.MaskAt(0, 0), 0);
}

TEST_F(Match3BoardGround, EqualMasksOnNeighbouringCornersTakeOppositeCheckerHalves) {
    QUVGroundAdapter adapter;
    for (int mask = 1; mask <= 15; ++mask) {
        const glm::vec2 here = adapter.GetUV(2, 2, 0, mask);
        const glm::vec2 right = adapter.GetUV(3, 2, 0, mask);
        const glm::vec2 above = adapter.GetUV(2, 3, 0, mask);
        EXPECT_FLOAT_EQ(std::abs(here.y - right.y), 0.5f) << "mask " << mask;
        EXPECT_FLOAT_EQ(std::abs(here.y - above.y), 0.5f) << "mask " << mask;
        EXPECT_FLOAT_EQ(here.x, right.x) << "mask " << mask;
    }
    // Flipped shapes swap their corners: mask 2 is mask 1 mirrored left to right.
    EXPECT_FLOAT_EQ(adapter.GetUV(0, 0, 0, 2).x, adapter.GetUV(1, 0, 1, 1).x);
    EXPECT_EQ(adapter.GetUV(0, 0, 7, 5), glm::vec2(1.0f, 0.0f));
}

TEST_F(Match3BoardGround, ADecoratedFullTileShowsOnePicturePerSumOfItsCorner) {
    QUVElementAdapter adapter(true);
    std::set<std::pair<float, float>> pictures;
    for (int sum = 0; sum < 40; ++sum) {
        const glm::vec2 first = adapter.GetUV(sum, 0, 0, 15);
        EXPECT_EQ(adapter.GetUV(0, sum, 0, 15), first) << "x + y = " << sum;
        EXPECT_EQ(adapter.GetUV(sum / 2, sum - sum / 2, 0, 15), first) << "x + y = " << sum;
        pictures.insert({first.x, first.y});
    }
    EXPECT_EQ(pictures.size(), 5u);  // the plain full picture and its four decorations
    QUVElementAdapter plain(false);
    EXPECT_EQ(plain.GetUV(3, 9, 0, 15), plain.GetUV(7, 1, 0, 15));
    EXPECT_FLOAT_EQ(plain.GetUV(0, 0, 3, 15).y, 1.0f - 0.01f);
}

// A probe texture of the floor's layout: the lower half of each tile picture's rows opaque blue,
// its upper half opaque red, and the patch that empty tiles use clear. Sampled the way the
// renderer samples (rows top down), the full tile must come out upright and the empty one clear.
TEST_F(Match3BoardGround, OnAProbeTextureTheFullTileIsUprightAndEmptyTilesAreClear) {
    constexpr int W = 300;
    constexpr int H = 400;
    auto sample = [](glm::vec2 uv) {
        const int row = static_cast<int>(uv.y * H);  // the renderer's v counts rows from the top
        const int column = static_cast<int>(uv.x * W);
        const float vUp =
            1.0f - (static_cast<float>(row) + 0.5f) / H;  // the atlas's v counts from the bottom
        const bool patch = column >= static_cast<int>(0.95f * W) - 1 &&
                           column <= static_cast<int>(0.955f * W) + 1 && vUp >= 0.145f && vUp <= 0.16f;
        if (patch) return 'c';
        const float inQuarter = std::fmod(vUp, 0.25f) / 0.25f;
        return inQuarter >= 0.5f ? 'r' : 'b';
    };
    QEraseGroundMesh& mesh = Floor(3, 3);
    mesh.SetPiece(0, 0, true);
    mesh.SetPiece(1, 0, true);
    mesh.SetPiece(0, 1, true);
    mesh.SetPiece(1, 1, true);
    mesh.UpdateMesh();
    ASSERT_EQ(mesh.MaskAt(1, 1), 15);
    const auto& uv = mesh.mesh()->uvs;
    const std::size_t full = 4 * static_cast<std::size_t>(1 + 1 * mesh.width());
    const glm::vec2 inward{0.0f, 0.02f};
    EXPECT_EQ(sample(uv[full + 2] + inward), 'r');  // top-left vertex: the picture's top
    EXPECT_EQ(sample(uv[full + 0] - inward), 'b');  // bottom-left vertex: its bottom
    const std::size_t empty = 4 * static_cast<std::size_t>(3 + 3 * mesh.width());
    ASSERT_EQ(mesh.MaskAt(3, 3), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(sample(uv[empty + static_cast<std::size_t>(k)]), 'c') << "corner " << k;
}

// Worm-hole marks: one per cell, replaced by the next, labelled with the hole's number once.
TEST_F(Match3BoardGround, AWormHoleMarkIsReplacedAndLabelledOnce) {
    headlesstest::LoadBuiltContent();
    auto record = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    QEraseMap map(record.pages.back(), nullptr, true);
    auto& object = engine::GameObject::Create("ground");
    auto& ground = object.AddComponent<QMatch3::QEraseGroundView>();
    ground.SetLoader([](const std::string& name) { return &engine::GameObject::Create(name); });
    ground.Init(map);

    ground.AddWormHole({1, 2}, true);
    engine::GameObject* first = ground.GetWormHole({1, 2});
    ASSERT_NE(first, nullptr);
    ground.AddWormHole({1, 2}, false);
    engine::GameObject* second = ground.GetWormHole({1, 2});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "WORM_HOLE_TAIL");
    EXPECT_EQ(second->GetTransform().LocalPosition(), glm::vec3(1.5f * 128.0f, 2.5f * 128.0f + 62.0f, 0.0f));

    ground.SetWormHoleColor({1, 2}, 2);
    ground.SetWormHoleColor({1, 2}, 4);
    ground.SetWormHoleColor({2, 2}, 0);  // no mark: nothing happens
    const auto labels = second->GetComponentsInChildren<engine::TextRenderer>(true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->Text(), "5");
    EXPECT_EQ(labels[0]->SortingOrder(), 1000000);
    EXPECT_EQ(labels[0]->Owner().GetTransform().LocalPosition(), glm::vec3(0.0f, 0.0f, 20.0f));
}

// A generator's mark shows what its generator makes beyond plain pieces: two specials take the
// two-slot row, and the round bomb is turned.
TEST_F(Match3BoardGround, AGeneratorMarkShowsTheSpecialsOfItsGenerator) {
    headlesstest::LoadBuiltContent();
    auto record = headlesstest::LoadLevel(headlesstest::RuleLevel("plain"));
    QEraseMap map(record.pages.back(), nullptr, true);
    auto& object = engine::GameObject::Create("ground");
    auto& ground = object.AddComponent<QMatch3::QEraseGroundView>();
    std::vector<engine::SpriteRenderer*> slots;
    ground.SetLoader([&slots](const std::string& name) {
        auto& mark = engine::GameObject::Create(name);
        if (name != "SpecialCreator") return &mark;
        auto& view = mark.AddComponent<QMatch3::QEraseSpecialCreatorView>();
        auto& items = engine::GameObject::Create("items", &mark);
        view.itemRoot = &items;
        for (const char* slot : {"one", "two_a", "two_b"}) {
            auto& child = engine::GameObject::Create(slot, &items);
            child.SetActive(false);
            slots.push_back(&child.AddComponent<engine::SpriteRenderer>());
        }
        view.items1 = {slots[0]};
        view.items2 = {slots[1], slots[2]};
        return &mark;
    });
    ground.Init(map);
    QEraseMapData::CreatorData data;
    data.elements = {{"NORMAL_A", 50}, {"LINE_H", 2}, {"NORMAL_B", 50}, {"BOMB", 1}};
    QEraseElementCreator::CreatorNormal generator(data, 0, {}, nullptr);

    ground.AddSpecialGenPos({1, 2}, generator);
    ASSERT_NE(ground.GetSpecialCreator({1, 2}), nullptr);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[0]->Owner().ActiveSelf());
    EXPECT_TRUE(slots[1]->Owner().ActiveSelf());
    EXPECT_TRUE(slots[2]->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(slots[1]->GetTransform().LocalRotation(), 0.0f);   // the rocket
    EXPECT_FLOAT_EQ(slots[2]->GetTransform().LocalRotation(), 35.0f);  // the bomb
}

// Air marks only the gaps inside a column: an air cell at either end of its column has nothing to
// fall through to and gets none. Collectors sit under their cells, shown; an area move shows only
// the air inside the area's box.
TEST_F(Match3BoardGround, AirMarksGapsInsideAColumnAndCollectorsSitUnderTheirCells) {
    headlesstest::LoadBuiltContent();
    // Two columns, four rows, bottom row first: column 0 has a gap at row 1 and air on top,
    // column 1 air at the bottom.
    const auto pages = HeadlessLevels::PagesFromText(R"({
        "version": 5, "width": 2, "height": 4, "mapType": 0, "sortAreaMap": false,
        "subAreaWidth": 2, "subAreaHeight": 4, "basePoint": {"x": 0, "y": 0}, "subAreas": [],
        "mode": 0, "limit": 10,
        "layers": [{"layer": "OBJECT", "elements": ["NORMAL_A", "AIR", "AIR", "NORMAL_B",
                                                    "NORMAL_C", "NORMAL_A", "AIR", "NORMAL_B"]}],
        "targets": [{"name": "NORMAL_A", "count": 5, "autoCount": false}],
        "collectionTarget": {"isTarget": true, "total": 1, "min": 1, "elements": ["COLLECTION1"],
                             "genPos": [{"x": 1, "y": 3}], "collectPos": [{"x": 1, "y": 1}]}
    })",
                                                     "air");
    ASSERT_EQ(pages.size(), 1u);
    QEraseMap map(pages.back(), nullptr, true);
    ASSERT_TRUE(map.IsAirCell({0, 1}) && map.IsAirCell({0, 3}) && map.IsAirCell({1, 0}));
    auto& object = engine::GameObject::Create("ground");
    auto& ground = object.AddComponent<QMatch3::QEraseGroundView>();
    ground.SetLoader([](const std::string& name) {
        auto& mark = engine::GameObject::Create(name);
        mark.SetActive(false);
        return &mark;
    });
    ground.Init(map);
    EXPECT_EQ(ground.AirMarkerCount(), 1u);
    engine::GameObject* gap = ground.GetAirMarker({0, 1});
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->GetTransform().LocalPosition(), glm::vec3(64.0f, 192.0f, 0.0f));
    engine::GameObject* collector = ground.GetCollector({1, 1});
    ASSERT_NE(collector, nullptr);
    EXPECT_TRUE(collector->ActiveSelf());
    EXPECT_EQ(collector->GetTransform().LocalPosition(), glm::vec3(192.0f, 192.0f - 51.2f, 0.0f));
    EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(-128.0f, -256.0f, 0.0f));

    ground.ShowAirCell(QRectInt(0, 2, 2, 2));
    EXPECT_FALSE(gap->ActiveSelf());
    ground.ShowAirCell(QRectInt(0, 0, 2, 2));
    EXPECT_TRUE(gap->ActiveSelf());
}

// The editor's floor follows its cells, with or without pieces on them, and a sync after an edit
// forgets the tiles of cells that are gone.
TEST_F(Match3BoardGround, TheEditorsFloorFollowsItsCells) {
    headlesstest::LoadBuiltContent();
    QEraseMapBase map;
    map.InitMap(3, 2);
    map.RemoveCell({2, 1});
    map.RemoveCell({0, 1});
    map.SetElement({1, 1}, std::make_shared<QEraseElement>(QElementName::NORMAL_A, "", QCellShape{}), true);
    auto& object = engine::GameObject::Create("ground");
    auto& ground = object.AddComponent<QMatch3::QEraseGroundView>();
    ground.InitEditorMap(map);
    QEraseGroundMesh& mesh = *ground.groundMesh();
    EXPECT_EQ(object.GetTransform().LocalPosition(), glm::vec3(-192.0f, -128.0f, 0.0f));
    ASSERT_EQ(mesh.width(), 4);
    // Tile (tx, ty) takes 8 from cell (tx, ty), 4 from (tx - 1, ty), 2 from (tx, ty - 1), 1 from (tx - 1, ty
    // - 1).
    EXPECT_EQ(mesh.MaskAt(1, 1), 8 + 2 + 1);  // (1, 1), (1, 0) and (0, 0); (0, 1) is gone
    EXPECT_EQ(mesh.MaskAt(3, 2), 0);          // above the removed (2, 1)
    EXPECT_EQ(mesh.MaskAt(2, 2), 1);          // (1, 1) alone

    map.RemoveCell({1, 1});
    ground.SyncEditorGround(map);
    EXPECT_EQ(mesh.MaskAt(2, 2), 0);
    EXPECT_EQ(mesh.MaskAt(1, 1), 2 + 1);
}

}  // namespace
