#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/match3/view/QEraseElementRigidBody.h"
#include "game/match3/view/ViewFixture.h"

namespace {

using QMatch3::QEraseElementRigidBody;

class Match3BoardViews : public ::testing::Test {
protected:
    Match3BoardViews() {
        auto& view = engine::GameObject::Create("view");
        picture = &engine::GameObject::Create("content", &view);
        body = &view.AddComponent<QEraseElementRigidBody>();
        body->content = picture;
    }

    viewtest::ScopedWorld world;
    engine::GameObject* picture = nullptr;
    QEraseElementRigidBody* body = nullptr;
};

TEST_F(Match3BoardViews, PushBodyCapsItsImpulseAndRingsBackToRest) {
    EXPECT_EQ(body->MAX_SPEED(), 400);
    body->AddForce({3000.0f, 4000.0f}, 0.001f);  // a delay this short applies at once
    EXPECT_FLOAT_EQ(glm::length(body->speed()), 400.0f);
    EXPECT_FLOAT_EQ(body->speed().x, 240.0f);
    world->RunFrame(0.02);
    // The picture moves in the frame's late update, never the view.
    EXPECT_GT(picture->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(picture->Parent()->GetTransform().LocalPosition(), glm::vec3(0.0f));
    for (int i = 0; i < 500 && body->isMoving(); ++i) world->RunFrame(0.02);
    EXPECT_FALSE(body->isMoving());
    EXPECT_LT(glm::length(body->offset()), 3.0f);
}

TEST_F(Match3BoardViews, PushBodyWithoutSpeedHasNoFrictionAndATinyPushStopsAtOnce) {
    // Resting with an offset: the spring alone pulls, and a zero speed gives zero friction, not NaN.
    body->AddDorce({0.0f, 0.0f});
    body->Step(0.02f);
    EXPECT_FALSE(body->isMoving());  // a tiny impulse at rest stops at the next step
    EXPECT_EQ(picture->GetTransform().LocalPosition(), glm::vec3(0.0f));

    body->AddDorce({100.0f, 0.0f});
    for (int i = 0; i < 5; ++i) body->Step(0.02f);
    EXPECT_FALSE(std::isnan(body->speed().x));
    body->Reset();
    EXPECT_FALSE(body->isMoving());
    EXPECT_EQ(body->offset(), glm::vec2(0.0f));
    EXPECT_EQ(picture->GetTransform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(Match3BoardViews, PushBodyKeepsItsSpeedWhileFrictionOutweighsTheSpring) {
    // Near rest the friction (600) outweighs the spring (70 x offset) and points against it: the
    // speed is left alone and the body coasts, as it does by design.
    body->AddDorce({30.0f, 0.0f});
    body->Step(0.02f);
    EXPECT_FLOAT_EQ(body->speed().x, 30.0f);
    EXPECT_FLOAT_EQ(body->offset().x, 0.6f);
    // A delayed impulse waits for its time.
    body->Reset();
    body->AddForce({100.0f, 0.0f}, 0.1f);
    EXPECT_FALSE(body->isMoving());
    for (int i = 0; i < 8; ++i) world->RunFrame(0.02);
    EXPECT_TRUE(body->isMoving());
}

}  // namespace
