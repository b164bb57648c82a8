#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/gui/BoxCollider.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldClip.h"
#include "engine/scene/GameObject.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/headless/HeadlessSupport.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/view/BoardViewLookups.h"
#include "game/match3/view/LadderItem.h"
#include "game/match3/view/LilyInMatch3.h"
#include "game/match3/view/QEraseBackgroundBlur.h"
#include "game/match3/view/QEraseDropDriver.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseGroundMesh.h"
#include "game/match3/view/QEraseGroundView.h"
#include "game/match3/view/QEraseInputBoard.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/match3/view/QEraseMapGrid.h"
#include "game/match3/view/QEraseMapUIBackground.h"
#include "game/match3/view/QEraseSpecialViews.h"
#include "game/match3/view/QEraseSpliceElementLayer.h"
#include "game/match3/view/QEraseViewSpace.h"
#include "game/match3/view/ViewFixture.h"
#include "game/ui/pictures/QSpriteRenderConverter.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

using QMatch3::LadderItemType;
using QMatch3::QEraseMapBoard;
using QMatch3::QEraseMapGrid;

// An element view standing in for the templates: it keeps the last alpha it was given.
class AlphaView : public QMatch3::QEraseElementView {
public:
    void SetAlpha(float alpha) override { lastAlpha = alpha; }
    float lastAlpha = -1.0f;
};

// A plain picture of w x h pixels that keeps its pixels, as a background does.
std::shared_ptr<engine::Sprite> Picture(const std::string& name, int w, int h) {
    engine::Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 200);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->rect = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    sprite->texture = engine::Texture::Create(std::move(image), name, true);
    return sprite;
}

// The board's tree as its template builds it, without pictures.
class Match3BoardScene : public ::testing::Test {
protected:
    // Element views and joined layers from stand-ins: a special piece gets its view with one
    // picture under its root, a ground-layer name a joined layer, anything else a bare view.
    void StandInViews() {
        auto& lookups = QMatch3::BoardViewLookups::Current();
        savedPrefab = lookups.elementPrefab;
        lookups.elementPrefab = [](const QEraseElement& element) {
            return std::string(QEraseDefine::IsSpecialElement(element.name()) ? "special " : "") +
                   std::string(base::EnumName(element.name()));
        };
        QMatch3::QEraseElementPool::Instance()->SetLoader([](const std::string& name) -> engine::GameObject* {
            auto& object = engine::GameObject::Create(name);
            if (name.rfind("ground_", 0) == 0) {
                object.AddComponent<QMatch3::QEraseSpliceElementLayer>();
            } else if (name.rfind("special ", 0) == 0) {
                auto& anchor = engine::GameObject::Create("anchor", &object);
                auto& content = engine::GameObject::Create("content", &anchor);
                auto& root = engine::GameObject::Create("root", &content);
                engine::GameObject::Create("mark", &root).AddComponent<engine::SpriteRenderer>();
                object.AddComponent<QMatch3::QEraseSpecialElementView>();
            } else {
                object.AddComponent<AlphaView>();
            }
            return &object;
        });
        standIns = true;
    }
    ~Match3BoardScene() override {
        if (!standIns) return;
        QMatch3::BoardViewLookups::Current().elementPrefab = savedPrefab;
        if (auto* pool = QMatch3::QEraseElementPool::Existing()) pool->SetLoader(nullptr);
    }

    // A rule level by name, a shipped level by its number, or a level's text; `pages` copies of
    // its last page.
    QEraseMapBoard& MakeBoard(const std::string& level, int pages = 1) {
        headlesstest::LoadBuiltContent();
        HeadlessLevels::Level record;
        if (!level.empty() && level.front() == '{')
            record.pages = HeadlessLevels::PagesFromText(level, "inline");
        else if (!level.empty() && std::isdigit(static_cast<unsigned char>(level.front())))
            record = headlesstest::LoadLevel(level);
        else
            record = headlesstest::LoadLevel(headlesstest::RuleLevel(level));
        std::vector<std::shared_ptr<QEraseMap>> maps;
        for (int i = 0; i < pages; ++i)
            maps.push_back(std::make_shared<QEraseMap>(record.pages.back(), nullptr, i + 1 == pages));
        map = maps.front();
        auto& root = engine::GameObject::Create("Game_Map_Board");
        root.SetActive(false);
        root.AddComponent<QMatch3::QEraseDropDriver>();
        engine::GameObject::Create("bg", &root).AddComponent<engine::SpriteRenderer>();
        engine::GameObject::Create("bg_mask", &root).AddComponent<engine::SpriteRenderer>();
        auto& content = engine::GameObject::Create("content", &root);
        auto& input = engine::GameObject::Create("input", &content);
        input.AddComponent<engine::BoxCollider>();
        input.AddComponent<QMatch3::QEraseInputBoard>();
        auto& gridObject = engine::GameObject::Create("grid", &content);
        auto& clip = gridObject.AddComponent<engine::WorldClip>();
        auto& mapRoot = engine::GameObject::Create("mapRoot", &gridObject);
        engine::GameObject::Create("ground", &mapRoot).AddComponent<QMatch3::QEraseGroundView>();
        auto& grid = gridObject.AddComponent<QEraseMapGrid>();
        grid.gridMask = &clip;
        grid.mapRoot = &mapRoot;
        root.SetActive(true);
        auto& board = root.AddComponent<QEraseMapBoard>();
        base::Log::SetEnabled(false);  // no bundles: the marks and views are missing here
        board.InitMap(maps);
        board.FullFillMap(maps);
        base::Log::SetEnabled(true);
        return board;
    }

    viewtest::ScopedWorld world;
    std::shared_ptr<QEraseMap> map;
    bool standIns = false;
    std::function<std::string(const QEraseElement&)> savedPrefab;
};

TEST_F(Match3BoardScene, AWideAreaScalesByHeightAndCentresTheBoard) {
    QEraseMapBoard& board = MakeBoard("plain");
    board.FixBoardIntoWorldRect({-540.0f, -300.0f, 0.0f}, {540.0f, 600.0f, 0.0f});
    EXPECT_FLOAT_EQ(board.contentScale(), 900.0f / 1408.0f);
    EXPECT_EQ(glm::vec2(board.content()->GetTransform().Position()), glm::vec2(0.0f, 150.0f));
    // The board's edges count as on it.
    const auto corners = board.GetMapBoardRect();
    EXPECT_TRUE(board.IsWorldPosOnBoard(corners[0]));
    EXPECT_TRUE(board.IsWorldPosOnBoard(corners[2]));
    EXPECT_FALSE(board.IsWorldPosOnBoard(corners[2] + glm::vec3(1.0f, 0.0f, 0.0f)));
    // A board of one area: its area's corners are the board's.
    const auto area = board.GetMapBoardAreaRect();
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(glm::distance(area[static_cast<std::size_t>(i)], corners[static_cast<std::size_t>(i)]),
                    0.0f, 1e-3f)
            << "corner " << i;
    bool called = false;
    board.MoveToPage(0, [&] { called = true; });
    EXPECT_FALSE(called);  // the page already shown: nothing happens at all
    EXPECT_FALSE(board.isMoving());
}

// Two pages: each has a grid of its own; the preview shows both, slides to the last and back, and
// leaves only the first; a page switch slides the next one in.
TEST_F(Match3BoardScene, PagesArePreviewedOnceThenSwitchedOneAtATime) {
    QEraseMapBoard& board = MakeBoard("plain", 2);
    board.FixBoardIntoWorldRect({-576.0f, -704.0f, 0.0f}, {576.0f, 704.0f, 0.0f});
    ASSERT_EQ(board.mapGrids().size(), 2u);
    QEraseMapGrid* first = board.mapGrids()[0].Get();
    QEraseMapGrid* second = board.mapGrids()[1].Get();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->Owner().ActiveSelf());
    ASSERT_NE(second->elementRoot(), nullptr);
    EXPECT_NE(second->elementRoot(), first->elementRoot());
    EXPECT_TRUE(second->elementRoot()->IsChildOf(second->Owner()));
    EXPECT_NE(second->eraseMap(), first->eraseMap());
    auto* mask = board.Owner().Find("bg_mask");
    ASSERT_NE(mask, nullptr);

    const auto shown = [&] { return std::pair(first->Owner().ActiveSelf(), second->Owner().ActiveSelf()); };
    double elapsed = 0.0;
    bool done = false;
    board.DisplayMap([&] { done = true; });
    EXPECT_TRUE(board.isMoving());
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(second->GetTransform().LocalPosition().x, QMatch3::kPageStep);
    float leftmost = 0.0f;
    for (int frame = 0; frame < 800 && !done; ++frame) {
        world->RunFrame(0.01);
        elapsed += 0.01;
        leftmost = std::min(leftmost, board.content()->GetTransform().Position().x);
    }
    ASSERT_TRUE(done);
    // A second to look, the way out and back at 0.7 s a page, and a pause between.
    EXPECT_NEAR(elapsed, 1.0 + 2 * (2 * 0.7) + 0.2, 0.03);
    EXPECT_NEAR(leftmost, -QMatch3::kPageStep, 1e-2f);
    EXPECT_FALSE(board.isMoving());
    EXPECT_EQ(board.currentPage(), 0);
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_NEAR(board.content()->GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_FALSE(mask->ActiveSelf());  // a plain board hides the mask once it is shown

    done = false;
    board.MoveToPage(1, [&] { done = true; });
    EXPECT_EQ(board.currentPage(), 1);
    EXPECT_TRUE(board.isMoving());
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(first->GetTransform().LocalPosition().x, -QMatch3::kPageStep);
    EXPECT_NEAR(board.content()->GetTransform().LocalPosition().x, QMatch3::kPageStep, 1e-3f);
    for (int frame = 0; frame < 150 && !done; ++frame) world->RunFrame(0.01);
    ASSERT_TRUE(done);
    EXPECT_FALSE(board.isMoving());
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_NEAR(board.content()->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_EQ(first->GetTransform().LocalPosition().x, 0.0f);

    // Off the first page, the preview is skipped.
    done = false;
    board.DisplayMap([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(board.isMoving());
}

TEST_F(Match3BoardScene, ABigBoardShowsItsAreaWithARimOnlyTowardTheOutside) {
    QEraseMapBoard& board = MakeBoard("big_map");
    QEraseMapGrid* grid = board.currentMapGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->gridMask->Enabled());
    // The lower 5 x 5 area of the 5 x 10 board: its left, right and bottom sides are the board's
    // edge and get the rim; its top borders the upper area and does not.
    const glm::vec4 clip = grid->gridMask->WorldRect();
    EXPECT_FLOAT_EQ(clip.x, -320.0f - 38.4f);
    EXPECT_FLOAT_EQ(clip.z, 320.0f + 38.4f);
    EXPECT_FLOAT_EQ(clip.y, -320.0f - 38.4f);
    EXPECT_FLOAT_EQ(clip.w, 320.0f);
    // The area is centred on the page; the input's cells follow it.
    const glm::vec3 centre = board.Coordinate2WordPos(QCoordinate{2, 2});
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    EXPECT_EQ(board.input()->GetTouchCoordinate(engine::WorldToScreen({0.0f, 0.0f})), (QCoordinate{2, 2}));
    // The area's corners are those of its cells, inside the board's.
    const auto area = board.GetMapBoardAreaRect();
    EXPECT_NEAR(area[0].x, -320.0f, 1e-3f);
    EXPECT_NEAR(area[0].y, -320.0f, 1e-3f);
    EXPECT_NEAR(area[2].y, 320.0f, 1e-3f);
    EXPECT_GT(board.GetMapBoardRect()[2].y, area[2].y);
}

// Views and joined layers from stand-in templates: an area move shows the pieces of both areas
// while it scrolls and only those of the next once it is over, and clips the floor and the
// joined layers to the next area and its rim.
TEST_F(Match3BoardScene, AnAreaMoveShowsBothAreasThenOnlyTheNext) {
    StandInViews();
    QEraseMapBoard& board = MakeBoard("big_map");
    QEraseMapGrid* grid = board.currentMapGrid();
    ASSERT_NE(grid, nullptr);
    // Every jam cell of the page shares one joined layer, drawn at the order of its layer.
    ASSERT_EQ(grid->GroundLayerCount(), 1u);
    QMatch3::QEraseSpliceElementLayer* jam = grid->GroundLayer("ground_jam");
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->groundMesh()->renderer()->SortingOrder(),
              QEraseDefine::ElementLayerToOrder(QElementLayer::ICE, false));
    EXPECT_EQ(jam->groundMesh()->MaskAt(1, 1), 15);  // cell (0, 0) and its neighbours are jam

    std::vector<std::pair<QCoordinate, AlphaView*>> pieces;
    for (int x = 0; x < map->width(); ++x)
        for (int y = 0; y < map->height(); ++y)
            if (const auto& piece = map->GetElement({x, y}, QElementLayer::OBJECT))
                if (auto* view = dynamic_cast<AlphaView*>(piece->view)) {
                    view->lastAlpha = -1.0f;
                    pieces.emplace_back(QCoordinate{x, y}, view);
                }
    ASSERT_EQ(pieces.size(), 50u);

    const float rim = QEraseMapGrid::kEdgeMargin;
    const glm::vec4 lowerClip = grid->gridMask->WorldRect();
    bool moved = false;
    board.MoveToArea(nullptr, map->currentSubArea(), map->nextSubArea(), [&] { moved = true; });
    for (const auto& [cell, view] : pieces) EXPECT_EQ(view->lastAlpha, 1.0f) << cell.x << "," << cell.y;
    EXPECT_EQ(grid->gridMask->WorldRect(), lowerClip);  // the clip follows the scroll, not at once
    for (int frame = 0; frame < 600 && !moved; ++frame) world->RunFrame(0.02);
    ASSERT_TRUE(moved);
    const glm::vec4 upperClip = grid->gridMask->WorldRect();
    EXPECT_NEAR(upperClip.y, -320.0f, 1e-3f);
    EXPECT_NEAR(upperClip.w, 320.0f + rim, 1e-3f);
    for (const auto& [cell, view] : pieces)
        EXPECT_EQ(view->lastAlpha, cell.y >= 5 ? 1.0f : 0.0f) << cell.x << "," << cell.y;
    // The upper area: rows 5 to 9, the rim on its left, right and top, none toward the lower area.
    const glm::vec4 shown{-rim, 640.0f, 640.0f + rim, 1280.0f + rim};
    EXPECT_EQ(grid->groundView()->groundMesh()->displayArea(), shown);
    EXPECT_EQ(jam->groundMesh()->displayArea(), shown - glm::vec4(0.0f, 0.0f, 8.0f, 8.0f));
    EXPECT_FALSE(board.Owner().Find("bg_mask")->ActiveSelf());
    EXPECT_EQ(board.input()->GetTouchCoordinate(engine::WorldToScreen({0.0f, 0.0f})), (QCoordinate{2, 7}));
}

// A special piece in foam is drawn just over the foam, one above the foam's order.
TEST_F(Match3BoardScene, ASpecialPieceInFoamDrawsOverTheFoam) {
    StandInViews();
    MakeBoard(R"({
        "version": 5, "width": 2, "height": 1, "mapType": 0, "sortAreaMap": false,
        "subAreaWidth": 2, "subAreaHeight": 1, "basePoint": {"x": 0, "y": 0}, "subAreas": [],
        "mode": 0, "limit": 10,
        "layers": [{"layer": "OBJECT", "elements": ["LINE_H", "LINE_V"]},
                   {"layer": "FOAM", "elements": ["FOAM", "NULL"]}],
        "targets": [{"name": "FOAM", "count": 1, "autoCount": false}]
    })");
    const auto drawnAt = [&](QCoordinate cell) {
        auto* view =
            dynamic_cast<QMatch3::QEraseElementView*>(map->GetElement(cell, QElementLayer::OBJECT)->view);
        auto* mark = view ? view->Owner().Find("anchor/content/root/mark") : nullptr;
        return mark ? mark->GetComponent<engine::SpriteRenderer>()->SortingOrder() : -1;
    };
    EXPECT_EQ(drawnAt({0, 0}), 401);  // foam's layer at 400, and one more
    // Without foam the piece keeps the order of its own layer.
    EXPECT_EQ(drawnAt({1, 0}), QEraseDefine::ElementLayerToOrder(QElementLayer::OBJECT, false) + 5);
}

// A save-Lily board in a map area taller than its areas: the background's opening stops at the
// current area's cells and rim, so no row of the other area shows; an area move carries the rim
// from the board's bottom edge to its top.
TEST_F(Match3BoardScene, ASaveLilyOpeningShowsOnlyTheCurrentArea) {
    QEraseMapBoard& board = MakeBoard("50");  // 9 x 22: two areas of 11 rows, one above the other
    ASSERT_EQ(board.mapType(), MapType::SaveLily);
    board.FixBoardIntoWorldRect({-500.0f, -700.0f, 0.0f}, {500.0f, 700.0f, 0.0f});
    const float scale = board.contentScale();
    ASSERT_FLOAT_EQ(scale, 1000.0f / 1152.0f);  // the width decides: rows are left over in height
    auto* mask = board.Owner().Find("bg_mask")->GetComponent<engine::SpriteRenderer>();
    const auto opening = [&] { return mask->OwnMaterial()->GetVector("_MaskArea"); };
    const float half = 11.0f * 64.0f * scale;
    const float rim = QEraseMapGrid::kEdgeMargin * scale;
    EXPECT_NEAR(opening().x, -550.0f, 1e-3f);
    EXPECT_NEAR(opening().z, 550.0f, 1e-3f);
    EXPECT_NEAR(opening().y, -half - rim, 1e-2f);  // the board's bottom edge: its rim shows
    EXPECT_NEAR(opening().w, half, 1e-2f);         // the upper area's first row does not

    bool moved = false;
    board.MoveToArea(nullptr, map->currentSubArea(), map->nextSubArea(), [&] { moved = true; });
    for (int frame = 0; frame < 600 && !moved; ++frame) world->RunFrame(0.02);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(opening().y, -half, 1e-2f);
    EXPECT_NEAR(opening().w, half + rim, 1e-2f);
    EXPECT_NEAR(opening().x, -550.0f, 1e-3f);
}

// The HUD's frame over Lily lies in a canvas of its own scale: it takes her world quad, centred,
// with its size in its own units, so its world corners are hers.
TEST_F(Match3BoardScene, TheHighlightFrameCoversAWorldQuadInsideAScaledCanvas) {
    auto& canvas = engine::GameObject::Create("canvas");
    auto& canvasRect = engine::RectTransform::Of(canvas);
    canvasRect.SetSize({1080.0f, 1920.0f});
    canvas.GetTransform().SetLocalScale(0.5f);
    auto& frame = engine::GameObject::Create("lilyHighLight", &canvas);
    auto& rect = engine::RectTransform::Of(frame);
    rect.SetAnchors(glm::vec2(0.0f),
                    glm::vec2(0.0f));  // a corner anchor: its place differs from its position
    rect.SetSize({200.0f, 200.0f});
    const std::array<glm::vec3, 4> quad{glm::vec3(100.0f, 200.0f, 0.0f), glm::vec3(100.0f, 400.0f, 0.0f),
                                        glm::vec3(160.0f, 400.0f, 0.0f), glm::vec3(160.0f, 200.0f, 0.0f)};
    QEraseMapBoard::FixFriendHighLight(rect, quad);
    EXPECT_EQ(rect.Size(), glm::vec2(120.0f, 400.0f));
    const auto corners = rect.WorldCorners();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(glm::distance(corners[i], quad[i]), 0.0f, 1e-3f) << "corner " << i;
}

// The blurred backdrop is made once per picture name and drawn at the sharp picture's size.
TEST_F(Match3BoardScene, TheBackgroundIsBlurredOncePerPictureName) {
    using QMatch3::QEraseBackgroundBlur;
    QEraseBackgroundBlur::ReleaseSprite();
    const int made = QEraseBackgroundBlur::BlursMade();
    const auto sharp = Picture("bg_a", 108, 192);
    const auto blurred = QEraseBackgroundBlur::GetBlurSprite(sharp);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->name, "bg_a");
    EXPECT_NEAR(blurred->Size().x, 108.0f, 1e-3f);
    EXPECT_NEAR(blurred->Size().y, 192.0f, 1e-3f);
    EXPECT_EQ(QEraseBackgroundBlur::GetBlurSprite(Picture("bg_a", 108, 192)), blurred);
    EXPECT_EQ(QEraseBackgroundBlur::BlursMade(), made + 1);
    EXPECT_NE(QEraseBackgroundBlur::GetBlurSprite(Picture("bg_b", 108, 192)), blurred);
    EXPECT_EQ(QEraseBackgroundBlur::BlursMade(), made + 2);
    EXPECT_EQ(QEraseBackgroundBlur::GetBlurSprite(nullptr), nullptr);
    QEraseBackgroundBlur::ReleaseSprite();
}

// A backdrop covers the screen: a picture of the screen's aspect fills it exactly, a wider one
// keeps the screen's height and a taller one its width; a picture that comes later through the
// converter is fitted when it is set.
TEST_F(Match3BoardScene, BackdropsCoverTheScreenWhateverTheirAspect) {
    struct Case {
        int w, h;
        float scale;
    };
    for (const Case& c : {Case{540, 960, 2.0f}, Case{2160, 1920, 1.0f}, Case{1080, 3840, 1.0f}}) {
        SCOPED_TRACE(c.w);
        auto& object = engine::GameObject::Create("bg");
        object.AddComponent<engine::SpriteRenderer>().SetSprite(Picture("p", c.w, c.h));
        object.AddComponent<QMatch3::QEraseMapBackground>();
        world->RunFrame(0.02);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, c.scale);
    }
    auto& late = engine::GameObject::Create("bg_late");
    auto& renderer = late.AddComponent<engine::SpriteRenderer>();
    auto& converter = late.AddComponent<QSpriteRenderConverter>();
    late.AddComponent<QMatch3::QEraseMapBackground>();
    world->RunFrame(0.02);
    ASSERT_TRUE(converter.ConvertCallBack());
    renderer.SetSprite(Picture("raw", 270, 480));
    converter.ConvertCallBack()();
    EXPECT_FLOAT_EQ(late.GetTransform().LocalScale().x, 4.0f);
}

// A UI backdrop is sized to cover the screen keeping its aspect; its marked spot stays on the
// same place of the picture, and without a mark it is only resized.
TEST_F(Match3BoardScene, AUiBackdropCoversTheScreenAndKeepsItsMarkOnThePicture) {
    auto& object = engine::GameObject::Create("ui_bg");
    auto& rect = engine::RectTransform::Of(object);
    rect.SetSize({100.0f, 100.0f});
    object.AddComponent<engine::UiImage>().SetSprite(Picture("wide", 2160, 1920));
    auto& mark = engine::GameObject::Create("mark", &object);
    mark.GetTransform().SetLocalPosition(glm::vec3(25.0f, -25.0f, 3.0f));
    auto& fit = object.AddComponent<QEraseMapUIBackground>();
    fit.refPoint = &mark;
    fit.AdaptImage();
    EXPECT_EQ(rect.Size(), glm::vec2(2160.0f, 1920.0f));  // wider than the screen: its height
    EXPECT_EQ(mark.GetTransform().LocalPosition(),
              glm::vec3(0.75f * 2160.0f - 1080.0f, 0.25f * 1920.0f - 960.0f, 3.0f));

    fit.refPoint = nullptr;
    object.GetComponent<engine::UiImage>()->SetSprite(Picture("tall", 1080, 3840));
    fit.AdaptImage();
    EXPECT_EQ(rect.Size(), glm::vec2(1080.0f, 3840.0f));
    EXPECT_EQ(mark.GetTransform().LocalPosition().x, 0.75f * 2160.0f - 1080.0f);
}

// Each ladder is locked at its third cell (even when that is its top) and ends in a floor piece;
// the first one's foot has the floor below and Lily beside it, on the side its x calls for.
TEST_F(Match3BoardScene, LaddersLockTheirThirdCellAndLilyStandsBesideTheFirstFoot) {
    QNewResourceManager::Instance()->Init();  // the ladder pieces and Lily come from their bundles
    QEraseMapBoard& board = MakeBoard("50");
    QEraseMapGrid* grid = board.currentMapGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(map->ladderLinkInfo.empty());
    auto typeAt = [&](QCoordinate cell) {
        QMatch3::LadderItem* item = grid->GetLadder(cell);
        return item ? std::optional<LadderItemType>(item->type()) : std::nullopt;
    };
    const std::vector<QCoordinate> first = map->ladderLinkInfo.begin()->second;
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(typeAt(first[0]), LadderItemType::FloorBottom);
    ASSERT_EQ(typeAt(first[2]), LadderItemType::Locked);
    EXPECT_TRUE(grid->GetLadder(first[2])->IsLocked());
    ASSERT_NE(grid->LilyView(), nullptr);

    struct Case {
        int footX;
        int lilyX;
        float mirror;  // her x scale: -1 facing right
    };
    auto pieces = [&] { return board.Owner().GetComponentsInChildren<QMatch3::LadderItem>(true).size(); };
    for (const Case& c : {Case{5, 4, 1.0f}, Case{6, 7, -1.0f}}) {
        SCOPED_TRACE(c.footX);
        map->ladderLinkInfo.clear();
        map->ladderLinkInfo[0] = {{c.footX, 3}, {c.footX, 4}, {c.footX, 5}};  // locked at its top
        map->ladderLinkInfo[1] = {{1, 14}, {1, 15}};                          // no lock
        std::size_t fresh = 0;
        for (const auto& [index, cells] : map->ladderLinkInfo)
            for (QCoordinate cell : cells) fresh += grid->GetLadder(cell) ? 0 : 1;
        const std::size_t before = pieces();
        board.InitLadder(*map);
        EXPECT_EQ(typeAt({c.footX, 3}), LadderItemType::FloorBottom);
        EXPECT_EQ(typeAt({c.footX, 4}), LadderItemType::Rope);
        EXPECT_EQ(typeAt({c.footX, 5}), LadderItemType::Locked);
        EXPECT_EQ(typeAt({1, 14}), LadderItemType::Rope);
        EXPECT_EQ(typeAt({1, 15}), LadderItemType::FloorUp);
        // A cell synced before is re-typed, not given a second piece.
        EXPECT_EQ(pieces(), before + fresh);
        // Lower rows draw over higher ones.
        EXPECT_EQ(grid->GetLadder({1, 15})->rope->SortingOrder(), 1000 - 10 * 15);
        const QMatch3::LilyInMatch3* lily = grid->LilyView();
        EXPECT_EQ(glm::vec2(lily->GetTransform().LocalPosition()),
                  QEraseMapBoard::Coordinate2Pos(QCoordinate{c.lilyX, 3}));
        EXPECT_FLOAT_EQ(lily->GetTransform().LocalScale().x, c.mirror);
    }
}

// A ladder of two cells has no lock: Lily walks to its foot and climbs to its top all the same.
TEST_F(Match3BoardScene, LilyClimbsALadderOfTwoCells) {
    QNewResourceManager::Instance()->Init();
    QEraseMapBoard& board = MakeBoard("50");
    QEraseMapGrid* grid = board.currentMapGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->LilyView(), nullptr);
    const int area = map->SubAreaIndex();
    map->ladderLinkInfo[area] = {{3, 9}, {3, 10}};
    board.SyncLadder({3, 9}, LadderItemType::FloorBottom);
    board.SyncLadder({3, 10}, LadderItemType::FloorUp);
    EXPECT_FLOAT_EQ(grid->LilyStartClimbLadder(nullptr), 0.5f + 2.0f / 3.0f);
    for (int frame = 0; frame < 200; ++frame) world->RunFrame(0.02);
    EXPECT_EQ(glm::vec2(grid->LilyView()->GetTransform().LocalPosition()),
              QEraseMapBoard::Coordinate2Pos(QCoordinate{3, 10}));
}

}  // namespace
