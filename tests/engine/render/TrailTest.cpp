#include "engine/render/RenderFixture.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace rendertest {
namespace {

class RenderTrail : public RenderFixture {
protected:
    engine::TrailRenderer& AddTrail(engine::GameObject& object) {
        auto& trail = object.AddComponent<engine::TrailRenderer>();
        trail.time = 0.2f;
        trail.width = 40.0f;
        trail.endWidth = 40.0f;
        trail.color = {1.0f, 0.0f, 0.0f, 1.0f};
        trail.endColor = {1.0f, 0.0f, 0.0f, 1.0f};
        return trail;
    }
};

// A ribbon follows its object for as long as its points last, and no further back.
TEST_F(RenderTrail, FollowsItsObjectForItsTimeAndNoFurther) {
    auto& object = engine::GameObject::Create("rocket");
    auto& trail = AddTrail(object);
    // 600 units a second for half a second: the last 0.2 s are 120 units of ribbon.
    for (int frame = 0; frame <= 30; ++frame) {
        object.GetTransform().SetPosition(glm::vec3(-300.0f + 10.0f * static_cast<float>(frame), 0.0f, 0.0f));
        DrawFrame();
    }
    EXPECT_NEAR(trail.Length(), 120.0f, 12.0f);
    EXPECT_TRUE(Near(At(-40.0f, 0.0f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(-100.0f, 0.0f), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(-160.0f, 0.0f), {0, 0, 0, 255}, 40)) << "the ribbon outlived its time";
    EXPECT_TRUE(Near(At(-40.0f, 60.0f), {0, 0, 0, 255}, 40)) << "the ribbon is wider than set";
    // At rest, its points run out and nothing is drawn behind it.
    for (int frame = 0; frame < 15; ++frame) DrawFrame();
    EXPECT_EQ(trail.Length(), 0.0f);
    EXPECT_TRUE(Near(At(-40.0f, 0.0f), {0, 0, 0, 255}, 40));
}

// A pooled effect placed somewhere else draws no streak from where it was: cleared, or put away
// and shown again.
TEST_F(RenderTrail, APlacedAgainRibbonStartsWhereItIs) {
    auto& object = engine::GameObject::Create("ray");
    auto& trail = AddTrail(object);
    trail.time = 1.0f;
    for (int way : {0, 1}) {
        SCOPED_TRACE(way == 0 ? "cleared" : "hidden and shown");
        object.GetTransform().SetPosition(glm::vec3(-300.0f, -200.0f, 0.0f));
        DrawFrame();
        object.GetTransform().SetPosition(glm::vec3(-200.0f, -200.0f, 0.0f));
        DrawFrame();
        ASSERT_GT(trail.Length(), 50.0f);
        object.GetTransform().SetPosition(glm::vec3(300.0f, 200.0f, 0.0f));
        if (way == 0) {
            trail.Clear();
        } else {
            object.SetActive(false);
            object.SetActive(true);
        }
        DrawFrame();
        EXPECT_EQ(trail.Length(), 0.0f);
        EXPECT_TRUE(Near(At(0.0f, 0.0f), {0, 0, 0, 255}, 40));
        EXPECT_TRUE(Near(At(-250.0f, -200.0f), {0, 0, 0, 255}, 40));
    }
}

}  // namespace
}  // namespace rendertest
