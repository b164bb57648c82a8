#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/RenderFixture.h"

namespace rendertest {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

class Sorting : public RenderFixture {};

struct OrderCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;  // the first object is earlier in the tree
};

// Two overlapping sprites; the second is later in the tree, so only layer and order can lift the first.
TEST_F(Sorting, LayerThenOrderThenTreeOrder) {
    const OrderCase cases[] = {
        {"higher layer beats higher order", "UI", 0, "Default", 100, true},
        {"GameUI over Effect over Element", "GameUI", 0, "Effect", 50, true},
        {"UponGameUI over GameUI", "UponGameUI", -5, "GameUI", 900, true},
        {"same layer, higher order wins", "Element", 5, "Element", 0, true},
        {"same layer and order, later in tree wins", "Effect", 3, "Effect", 3, false},
        {"lower layer loses to earlier sibling", "MapGround", 0, "Ground", 0, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& first = AddSprite("first", kRed, {0, 0});
        auto& second = AddSprite("second", kGreen, {0, 0});
        first.SetSortingLayerName(c.firstLayer);
        first.SetSortingOrder(c.firstOrder);
        second.SetSortingLayerName(c.secondLayer);
        second.SetSortingOrder(c.secondOrder);
        DrawFrame();
        EXPECT_TRUE(Near(At(0, 0), c.firstOnTop ? kRed : kGreen));
        world_->DestroyImmediate(first.Owner());
        world_->DestroyImmediate(second.Owner());
    }
}

// A dialog's children draw in sibling order, each child's subtree over the earlier sibling's,
// and re-ordering the siblings re-orders the picture.
TEST_F(Sorting, ChildrenInSiblingOrder) {
    auto& dialog = engine::GameObject::Create("dialog");
    AddSprite("panel", {200, 200, 200, 255}, {0, 0}, &dialog, 400.0f);
    auto& a = AddSprite("a", kRed, {0, 0}, &dialog);
    auto& b = AddSprite("b", kGreen, {50, 0}, &dialog);
    AddSprite("a-child", {0, 0, 255, 255}, {-60, 0}, &a.Owner(), 60.0f);
    DrawFrame();
    EXPECT_TRUE(Near(At(20, 0), kGreen));             // b over a
    EXPECT_TRUE(Near(At(-60, 0), {0, 0, 255, 255}));  // a's child over a
    EXPECT_TRUE(Near(At(0, 180), {200, 200, 200, 255}));
    b.Owner().SetAsFirstSibling();
    DrawFrame();
    EXPECT_TRUE(Near(At(20, 0), kRed));
    EXPECT_TRUE(Near(At(0, 180), {200, 200, 200, 255}));  // the panel is now over b where a does not reach
    EXPECT_TRUE(Near(At(140, 0), {200, 200, 200, 255}));
}

// UI draws with its canvas's layer and order: a nested canvas that sorts itself rises above the
// later parts of its dialog by its order, and world sprites interleave with canvases by order.
TEST_F(Sorting, NestedCanvasOfHigherOrderDrawsAbove) {
    camera_->SetOrthographicSize(960.0f);
    auto& root = engine::GameObject::Create("dialog");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    auto image = [&](const char* name, const Rgba& color, glm::vec2 size) -> engine::GameObject& {
        auto& object = engine::GameObject::Create(name, &root);
        object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
        object.AddComponent<engine::UiImage>().SetColor({color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, 1.0f});
        return object;
    };
    auto& badge = image("badge", kRed, {200, 200});
    image("cover", kGreen, {400, 400});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), kGreen)) << "the later sibling covers the badge";

    auto& nested = badge.AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(5);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), kRed)) << "its own canvas of higher order lifts the badge";
    EXPECT_TRUE(Near(At(150, 0), kGreen));

    // A sprite on the UI layer at order 3 lies between the dialog (order 0) and the badge (order 5).
    auto& sprite = AddSprite("sparkle", {0, 0, 255, 255}, {0, 0}, nullptr, 300.0f);
    sprite.SetSortingLayerName("UI");
    sprite.SetSortingOrder(3);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), kRed));
    EXPECT_TRUE(Near(At(125, 0), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(180, 0), kGreen));
}

TEST_F(Sorting, InactiveAndDisabledDrawNothing) {
    auto& a = AddSprite("a", kRed, {0, 0});
    auto& parent = engine::GameObject::Create("hidden");
    AddSprite("b", kGreen, {0, 0}, &parent);
    parent.SetActive(false);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), kRed));
    a.SetEnabled(false);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 0, 255}));
}

// The list merges neighbours that share texture, blend and clip, and never reorders equal keys.
TEST(SortingList, StableSortAndBatching) {
    engine::DrawList list;
    engine::Vertex quad[4];
    const auto* t1 = reinterpret_cast<const engine::Texture*>(0x10);
    const auto* t2 = reinterpret_cast<const engine::Texture*>(0x20);
    for (int frame = 0; frame < 2; ++frame) {
        list.Clear();
        for (std::uint32_t i = 0; i < 10; ++i) {
            quad[0].position = {static_cast<float>(i), 0.0f};
            list.AddQuad({1, 0, 10 - i, 0}, i % 2 ? t1 : t2, engine::BlendMode::Alpha, quad);
        }
        list.AddQuad({0, 0, 99, 0}, t1, engine::BlendMode::Alpha, quad);
        list.AddQuad({0, 0, 99, 0}, t1, engine::BlendMode::Additive, quad);
        list.Sort();
        ASSERT_EQ(list.Items().size(), 12u);
        EXPECT_EQ(list.Items()[0].blend, engine::BlendMode::Alpha);
        EXPECT_EQ(list.Items()[1].blend, engine::BlendMode::Additive);
        // Tree order 1 (i = 9, texture t1) comes first among the rest.
        EXPECT_EQ(list.Items()[2].texture, t1);
        EXPECT_EQ(list.Indices().size(), 12u * 6u);
    }
    list.Clear();
    for (std::uint32_t i = 0; i < 500; ++i) list.AddQuad({3, 0, i, 0}, t1, engine::BlendMode::Alpha, quad);
    list.Sort();
    EXPECT_EQ(list.Items().size(), 1u);  // one atlas, one batch
    EXPECT_EQ(list.Items()[0].indexCount, 3000u);
    EXPECT_EQ(list.Indices()[6], 4u);  // the second quad's vertices follow the first's
}

TEST(SortingList, LayerNames) {
    EXPECT_EQ(engine::SortingLayers::IdOf("MapGround"), 0);
    EXPECT_EQ(engine::SortingLayers::IdOf("UI"), 7);
    EXPECT_LT(engine::SortingLayers::IdOf("Element"), engine::SortingLayers::IdOf("Effect"));
    EXPECT_LT(engine::SortingLayers::IdOf("Effect"), engine::SortingLayers::IdOf("GameUI"));
    EXPECT_LT(engine::SortingLayers::IdOf("GameUI"), engine::SortingLayers::IdOf("UponGameUI"));
    EXPECT_EQ(engine::SortingLayers::IdOf("NoSuchLayer"), engine::SortingLayers::kDefault);
    EXPECT_EQ(engine::SortingLayers::NameOf(99), "Default");
}

}  // namespace
}  // namespace rendertest
