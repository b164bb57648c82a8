/*
 * Checks the object tree a World keeps: weak references, changes of parent, sibling order,
 * searches and deferred destruction, and after them the quit and pause callbacks of Application.
 * Objects come from a static Create that names no World, so the tree tests set one up first and
 * then find the objects in it. Destroy only marks an object and RunFrame completes the removal,
 * which is why several checks stand on both sides of a frame.
 */
#include "engine/TestLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Two empty types, so that a search for one can be seen to pass over the other.
class Marker : public Component {};
class OtherMarker : public Component {};

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->Name());
    return names;
}

TEST(Ref, ReadsNullAfterTheFrameOfDestroyAndNeverFindsASuccessor) {
    World world;
    GameObject& object = GameObject::Create("doomed");
    Marker& marker = object.AddComponent<Marker>();
    Ref<GameObject> ref(&object);
    Ref<Marker> componentRef(&marker);
    Ref<GameObject> copy = ref;
    EXPECT_EQ(ref, copy);
    EXPECT_EQ(ref->Name(), "doomed");

    Destroy(object);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(object.IsDestroying());
    world.RunFrame(0.01);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Name(), MissingReference);
    EXPECT_THROW(*componentRef, MissingReference);

    // The freed slot is re-used with a new generation.
    GameObject& successor = GameObject::Create("successor");
    // The slot index alone would make the old reference point at the new object. The generation
    // tells them apart, so ref stays null.
    EXPECT_EQ(successor.GetHandle().index, ref.GetHandle().index);
    EXPECT_NE(successor.GetHandle().generation, ref.GetHandle().generation);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ref<GameObject>().Get(), nullptr);
    EXPECT_THROW(*Ref<GameObject>(), MissingReference);
    EXPECT_EQ(Ref<GameObject>(&successor).As<GameObject>().Get(), &successor);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    World world;
    GameObject& a = GameObject::Create("a");
    a.GetTransform().SetLocalPosition(glm::vec3(100, 50, 0));
    a.GetTransform().SetLocalRotation(90);
    a.GetTransform().SetLocalScale(glm::vec3(2, 2, 1));
    GameObject& b = GameObject::Create("b");
    b.GetTransform().SetLocalPosition(glm::vec3(-30, 20, 5));
    b.GetTransform().SetLocalRotation(30);
    b.GetTransform().SetLocalScale(glm::vec3(3, 1, 0));  // z scale 0 must not break the maths

    GameObject& child = GameObject::Create("child", &a);
    child.GetTransform().SetLocalPosition(glm::vec3(10, 0, 0));
    // The parent doubles (10, 0, 0) to (20, 0, 0), turns it by 90 degrees to (0, 20, 0) and adds
    // (100, 50, 0).
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), glm::vec3(100, 70, 0)), 0.0f, 1e-4f);

    const glm::vec3 position = child.GetTransform().Position();
    const float rotation = child.GetTransform().Rotation();
    child.SetParent(&b, true);
    EXPECT_EQ(child.Parent(), &b);
    // b flattens z, so only x and y can be kept.
    EXPECT_NEAR(glm::distance(glm::vec2(child.GetTransform().Position()), glm::vec2(position)), 0.0f, 1e-3f);
    EXPECT_NEAR(child.GetTransform().Rotation(), rotation, 1e-4f);
    // The 2 is the scale the child had under a; it is kept although b scales x by 3.
    EXPECT_NEAR(child.GetTransform().LossyScale().x, 2.0f, 1e-4f);

    const glm::vec3 local = child.GetTransform().LocalPosition();
    child.SetParent(nullptr, false);
    // Without keeping the world pose the local values stay as they are, and with no parent left
    // they are the world position as well.
    EXPECT_EQ(child.GetTransform().LocalPosition(), local);
    EXPECT_EQ(child.GetTransform().Position(), local);
    EXPECT_EQ(Names(world.Roots()), (std::vector<std::string>{"a", "b", "child"}));

    b.SetParent(&a);
    EXPECT_EQ(Names(world.Roots()), (std::vector<std::string>{"a", "child"}));
    // b rejoins the roots last but returns to its place between a and child.
    b.SetParent(nullptr);
    EXPECT_EQ(Names(world.Roots()), (std::vector<std::string>{"a", "b", "child"})) << "roots keep creation order";

    // Refused like the deeper loop below; the final check on the parent of a covers both.
    a.SetParent(&a);
    child.SetParent(&a);
    a.SetParent(&child);  // would contain itself
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST(Hierarchy, SiblingIndex) {
    struct Case {
        int move;  // which child moves
        // May lie outside the range; it is clamped to 0 through 3.
        int to;
        std::vector<std::string> order;
    };
    // The target counts after the child is taken out: moving a to 2 leaves b, c, d and puts a
    // behind c. 99 ends at the back and -5 at the front.
    const Case cases[] = {
        {0, 2, {"b", "c", "a", "d"}},  {3, 0, {"d", "a", "b", "c"}}, {1, 1, {"a", "b", "c", "d"}},
        {1, 99, {"a", "c", "d", "b"}}, {2, -5, {"c", "a", "b", "d"}},
    };
    for (const Case& c : cases) {
        World world;
        GameObject& parent = GameObject::Create("parent");
        for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, &parent);
        GameObject& moving = parent.Child(static_cast<std::size_t>(c.move));
        moving.SetSiblingIndex(c.to);
        EXPECT_EQ(Names(parent.Children()), c.order) << c.move << " to " << c.to;
        EXPECT_EQ(moving.SiblingIndex(), std::clamp(c.to, 0, 3));
    }
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& first = GameObject::Create("first", &parent);
    GameObject::Create("second", &parent);
    first.SetAsLastSibling();
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"second", "first"}));
    first.SetAsFirstSibling();
    EXPECT_EQ(first.SiblingIndex(), 0);
}

TEST(Hierarchy, FindAndComponentQueries) {
    World world;
    GameObject& root = GameObject::Create("Root");
    GameObject& body = GameObject::Create("body", &root);
    GameObject& hidden = GameObject::Create("hidden", &body);
    GameObject& count = GameObject::Create("count", &hidden);
    GameObject& count2 = GameObject::Create("count", &body);
    // Switches off only hidden itself. The object count below it stays active on its own but not
    // in the hierarchy, which the searches below depend on.
    hidden.SetActive(false);
    Marker& deep = count.AddComponent<Marker>();
    Marker& shallow = count2.AddComponent<Marker>();
    root.AddComponent<OtherMarker>();

    EXPECT_EQ(root.Find("body/hidden/count"), &count) << "inactive objects are found by path";
    EXPECT_EQ(root.Find("body/count"), &count2);
    EXPECT_EQ(root.Find("body/missing"), nullptr);
    EXPECT_EQ(root.Find(""), &root);
    // A search from the world starts with the name of a root, while one from an object starts at
    // its children.
    EXPECT_EQ(world.Find("Root/body/hidden"), &hidden);
    EXPECT_EQ(world.Find("Root"), &root);
    EXPECT_EQ(world.Find("Nope/body"), nullptr);
    EXPECT_EQ(count.Path(), "Root/body/hidden/count");

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &shallow) << "the inactive branch is skipped";
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &deep) << "depth first in child order";
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(count.GetComponentInParent<Marker>(), nullptr) << "inactive objects are skipped";
    EXPECT_EQ(count.GetComponentInParent<Marker>(true), &deep);
    // The search climbs from an inactive object past its inactive parent and still reaches the
    // active root, where the component sits.
    EXPECT_NE(count.GetComponentInParent<OtherMarker>(), nullptr);
    EXPECT_NE(count2.GetComponentInParent<OtherMarker>(), nullptr);
    EXPECT_EQ(count2.GetComponent<OtherMarker>(), nullptr);
    EXPECT_TRUE(count.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(count));
    EXPECT_FALSE(count.ActiveInHierarchy());
    EXPECT_TRUE(count.ActiveSelf());
}

TEST(Hierarchy, DestroyedChildrenCountUntilTheFrameEnds) {
    World world;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    GameObject::Create("grandchild", &child);
    Destroy(child);
    EXPECT_EQ(parent.ChildCount(), 1u);
    GameObject& late = GameObject::Create("late", &child);  // added under a doomed parent, goes with it
    EXPECT_TRUE(late.IsDestroying());
    world.RunFrame(0.01);
    EXPECT_EQ(parent.ChildCount(), 0u);
    // Only the parent is left: the child took along its grandchild and the late arrival.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

}  // namespace

namespace {

TEST(Application, QuitAndPauseCallbacksRemovedDuringTheWalkAreNotCalled) {
    std::vector<std::string> calls;
    // Declared ahead of the first callback, which captures it by reference, because the id exists
    // only once the second callback is registered.
    int second = 0;
    const int first = Application::OnQuit([&] {
        calls.push_back("first");
        Application::RemoveCallback(second);
    });
    second = Application::OnQuit([&] { calls.push_back("second"); });
    const int throws = Application::OnQuit([] { throw std::runtime_error("quit failed on purpose"); });
    const int third = Application::OnQuit([&] { calls.push_back("third"); });
    int pauses = 0;
    const int pause = Application::OnPause([&](bool paused) {
        // A pause adds 1 and a resume 10, so the total tells which calls arrived. 1 means the
        // pause alone.
        pauses += paused ? 1 : 10;
        // The callback removes itself. It may capture its own id because that is read only when
        // the callback runs, after the id has been set.
        Application::RemoveCallback(pause);
    });
    {
        enginetest::TestLog log;
        Application::NotifyQuit();
        EXPECT_EQ(log.Count(base::LogLevel::Exception), 1) << "a throwing callback is logged and the rest still run";
        Application::NotifyPause(true);
        Application::NotifyPause(false);
    }
    // second was removed by first before its turn came, and the throwing callback in between did
    // not keep third from running.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(pauses, 1);
    // The callbacks are held by Application, not by this test, and some refer to its local
    // variables, so they must be gone before those are. second and pause have been removed
    // already.
    for (int id : {first, throws, third}) Application::RemoveCallback(id);
}

}  // namespace
