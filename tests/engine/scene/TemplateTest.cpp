/*
 * Exercises building object trees from JSON templates, cloning live trees, and looking up
 * component classes by name. Two small components, QCounter and QPanel, describe their fields to
 * the registry, and the JSON in kPanel sets them. Template::Parse turns the text into a source,
 * Instantiate builds objects from it, and the tests read the results back through Find and
 * GetComponent. Each template test opens a TestLog and a World before any object is made, because
 * the error counts and the created objects are checked against them.
 */
#include "engine/TestLog.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace testgame {

// Names in templates and in the registry drop the trailing underscore: the registry test expects
// "NULL|Happy|Grumpy". The underscore is needed in C++ because NULL is a macro.
POMVALE_ENUM(Mood, int, NULL_, Happy, Grumpy)

class QCounter : public Component {
public:
    static void Describe(ClassBuilder<QCounter>& c) {
        c.Field("count", &QCounter::count);
        c.Field("tint", &QCounter::tint);
    }
    int count = 0;
    Color tint;
};

// A dialog-like component: references into its own subtree, values of every kind, and a record
// of what it saw when it woke.
class QPanel : public Component {
public:
    // Only the fields listed here can be set from a template. titleAtWake and closes are left out
    // on purpose of the tests: they record what happened at run time and start from their defaults
    // in each new instance.
    static void Describe(ClassBuilder<QPanel>& c) {
        c.Field("title", &QPanel::title)
            .Field("size", &QPanel::size)
            .Field("anchor", &QPanel::anchor)
            .Field("speed", &QPanel::speed)
            .Field("visible", &QPanel::visible)
            .Field("mood", &QPanel::mood)
            .Field("label", &QPanel::label)
            .Field("counter", &QPanel::counter)
            .Field("outside", &QPanel::outside)
            .Field("items", &QPanel::items);
        c.Method("OnClose", &QPanel::OnClose);
    }
    std::string title;
    glm::vec2 size{0.0f};
    glm::vec3 anchor{0.0f};
    float speed = 0.0f;
    bool visible = false;
    Mood mood = Mood::NULL_;
    Ref<GameObject> label;
    Ref<QCounter> counter;
    Ref<GameObject> outside;
    std::vector<Ref<GameObject>> items;
    // Copy of title taken in Awake. If waking came before the fields were set, this would hold an
    // empty text while title held the right one, which is how the tests tell the order.
    std::string titleAtWake;
    int closes = 0;
    void OnClose() { ++closes; }

protected:
    void Awake() override { titleAtWake = title; }
};

}  // namespace testgame

POMVALE_COMPONENT(testgame::QCounter, "TestGame.QCounter", engine::Component)
POMVALE_COMPONENT(testgame::QPanel, "TestGame.QPanel", engine::Component)

namespace {

using testgame::QCounter;
using testgame::QPanel;

// Reference paths start at the object that owns the component, so "body/row/label" goes down from
// Panel and "" means Panel itself. The counter field gives the path of an object, yet resolves to
// the QCounter on it. One component type is written short and the other in full, so both spellings
// are covered, and body is inactive, so paths must also resolve through inactive objects.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "position": [10, 20],
  "components": [
    {"type": "QPanel", "fields": {
      "title": "TID_TITLE", "size": [860, 900], "anchor": [0, 1, 2], "speed": 1.5, "visible": true,
      "mood": "Grumpy", "label": "body/row/label", "counter": "body/row", "items": ["body", "", "body/row/label"]}}
  ],
  "children": [
    {"name": "body", "active": false, "scale": 2, "children": [
      {"name": "row", "rotation": 45, "components": [
        {"type": "TestGame.QCounter", "enabled": false, "fields": {"count": 7, "tint": "#FF000080"}}],
       "children": [{"name": "label"}]}
    ]}
  ]
})";

TEST(Template, InstantiateSetsFieldsBeforeWakeAndResolvesPaths) {
    enginetest::TestLog log;
    World world;
    auto source = Template::Parse(kPanel, "otherui/Panel");
    ASSERT_TRUE(source);
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& panel = Instantiate(*source, &canvas);
    // Checked first, because a template problem is logged rather than thrown; a later mismatch
    // would otherwise hide its cause. The first log entry is printed to show it.
    EXPECT_EQ(log.Count(base::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].message);

    ASSERT_EQ(panel.Parent(), &canvas);
    EXPECT_TRUE(panel.ActiveInHierarchy());
    // The template gives two numbers, so z stays 0.
    EXPECT_EQ(panel.GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
    GameObject* body = panel.Find("body");
    GameObject* row = panel.Find("body/row");
    ASSERT_TRUE(body && row);
    EXPECT_FALSE(body->ActiveSelf());
    // A single number for scale is spread over all three axes: 2 becomes (2, 2, 2).
    EXPECT_EQ(body->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(row->GetTransform().LocalRotation(), 45.0f);

    auto* component = panel.GetComponent<QPanel>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->titleAtWake, "TID_TITLE") << "fields are set before wake";
    EXPECT_EQ(component->size, glm::vec2(860, 900));
    EXPECT_EQ(component->anchor, glm::vec3(0, 1, 2));
    EXPECT_EQ(component->speed, 1.5f);
    EXPECT_TRUE(component->visible);
    EXPECT_EQ(component->mood, testgame::Mood::Grumpy);
    EXPECT_EQ(component->label.Get(), panel.Find("body/row/label"));
    // The path "body/row" names the object; the typed reference must land on the component it
    // carries.
    EXPECT_EQ(component->counter.Get(), row->GetComponent<QCounter>());
    ASSERT_EQ(component->items.size(), 3u);
    // The empty path in the middle of items is a reference to the panel, not a null or a skipped
    // entry, so the list keeps its three places.
    EXPECT_EQ(component->items[1].Get(), &panel);

    QCounter* counter = row->GetComponent<QCounter>();
    EXPECT_FALSE(counter->Enabled());
    EXPECT_EQ(counter->count, 7);
    // The last two hex digits of "#FF000080" are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    // The tolerance covers float rounding, while FF gives exactly 1 for red.
    EXPECT_NEAR(counter->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(counter->tint.r, 1.0f);

    // A second instance has its own references.
    GameObject& again = Instantiate(*source);
    EXPECT_EQ(again.GetComponent<QPanel>()->label.Get(), again.Find("body/row/label"));
}

TEST(Template, ProblemsNameTheTemplateAndThePlace) {
    enginetest::TestLog log;
    World world;
    // Seven separate mistakes: an unknown key, an unknown class, an unknown field, a bad enum
    // name, a path to nowhere, a text where a number belongs, and a bad position on the child.
    // None of them may stop the rest from being built.
    auto source = Template::Parse(R"({"name": "Broken", "colour": 1, "components": [
        {"type": "QNoSuchClass"},
        {"type": "QPanel", "fields": {"titel": "x", "mood": "Sleepy", "label": "nowhere", "speed": "fast"}}],
        "children": [{"name": "kid", "position": "left"}]})",
                                  "otherui/Broken");
    ASSERT_TRUE(source);
    GameObject& made = Instantiate(*source);
    // The component is still added although four of its fields are wrong.
    EXPECT_NE(made.GetComponent<QPanel>(), nullptr);
    for (const char* expected : {"otherui/Broken: unknown key \"colour\"", "unknown component class \"QNoSuchClass\"",
                                 "has no field \"titel\"", "TestGame.QPanel.mood: unknown name \"Sleepy\"",
                                 "no object at \"nowhere\"", "TestGame.QPanel.speed: expected a number",
                                 "otherui/Broken: kid: \"position\""}) {
        EXPECT_TRUE(log.Contains(expected)) << expected;
    }
    // The exact count shows that each mistake is reported once and that nothing else is. It is
    // taken before the next parse, so whatever that one logs does not count.
    EXPECT_EQ(log.Count(base::LogLevel::Error), 7);
    // Text that is not JSON gives no template at all, unlike the mistakes above.
    EXPECT_FALSE(Template::Parse("{not json", "bad"));
}

TEST(Template, CloneOfALiveSubtreeRemapsInsideReferencesOnly) {
    enginetest::TestLog log;
    World world;
    GameObject& outsider = GameObject::Create("outsider");
    auto source = Template::Parse(kPanel, "otherui/Panel");
    GameObject& original = Instantiate(*source);
    QPanel& panel = *original.GetComponent<QPanel>();
    // These changes are made after instantiation, so the copy can only show them if it is taken
    // from the live objects and not from the template.
    panel.outside = Ref<GameObject>(&outsider);
    panel.title = "changed at run time";
    original.Find("body/row")->GetComponent<QCounter>()->count = 42;

    GameObject& copy = Instantiate(original, &outsider);
    EXPECT_EQ(copy.Parent(), &outsider);
    QPanel& copied = *copy.GetComponent<QPanel>();
    EXPECT_EQ(copied.title, "changed at run time");
    // The copy wakes by itself after its fields are filled in; the original woke with "TID_TITLE",
    // so a copied wake record would show that instead.
    EXPECT_EQ(copied.titleAtWake, "changed at run time");
    EXPECT_EQ(copied.label.Get(), copy.Find("body/row/label")) << "inside references point at the copy";
    EXPECT_EQ(copied.counter.Get(), copy.Find("body/row")->GetComponent<QCounter>());
    EXPECT_EQ(copied.counter->count, 42);
    // A reference to the cloned root also counts as inside and moves to the copy's root.
    EXPECT_EQ(copied.items[1].Get(), &copy);
    // The outsider is also the copy's parent here, which does not make it part of the copied
    // subtree.
    EXPECT_EQ(copied.outside.Get(), &outsider) << "outside references stay";
    EXPECT_FALSE(copy.Find("body")->ActiveSelf());
    EXPECT_FALSE(copy.Find("body/row")->GetComponent<QCounter>()->Enabled());
    EXPECT_EQ(log.Count(base::LogLevel::Error), 0);

    // Copying an object into its own subtree ends.
    GameObject& nested = Instantiate(original, original.Find("body/row"));
    EXPECT_EQ(nested.Parent(), original.Find("body/row"));
    // Only label sits under the copied row. The new object is itself placed under the original's
    // row, so a clone that walked the children while adding to them would find its own copy there
    // and count 2 or never finish.
    EXPECT_EQ(nested.Find("body/row")->ChildCount(), 1u);
}

TEST(Registry, FindsClassesByFullAndShortNameAndDescribesThem) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    const ClassInfo* panel = registry.Find("TestGame.QPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(registry.Find("QPanel"), panel);
    // A prefix must match in full; the lookup does not fall back to the short name after a wrong
    // one.
    EXPECT_EQ(registry.Find("Other.QPanel"), nullptr);
    EXPECT_EQ(registry.FindByType(typeid(QPanel)), panel);
    EXPECT_NE(registry.Find("Fixture.QLonelyFixture"), nullptr) << "registered in a library nothing references";

    ASSERT_NE(panel->FindMethod("OnClose"), nullptr);
    World world;
    QPanel& instance = GameObject::Create("p").AddComponent<QPanel>();
    // The call goes through the class description, with no mention of QPanel::OnClose, and must
    // reach this very instance: closes goes from 0 to 1.
    panel->FindMethod("OnClose")->invoke(instance);
    EXPECT_EQ(instance.closes, 1);
    EXPECT_EQ(instance.Class(), panel);
    EXPECT_EQ(panel->FindField("mood")->kind, FieldKind::Enum);
    EXPECT_EQ(panel->FindField("mood")->detail, "NULL|Happy|Grumpy");
    EXPECT_EQ(panel->FindField("nope"), nullptr);
}

}  // namespace
