/*
 * Checks what the component registry makes of four small classes registered at file scope. Their
 * Describe functions supply fields and methods, the registry links each class to its base, and the
 * tests read the result back through Find, through ClassInfo and as a JSON schema. No component is
 * ever created; only the descriptions matter.
 */
#include "engine/scene/ComponentClass.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace engine;

namespace regtest {

class QBase : public Component {
public:
    static void Describe(ClassBuilder<QBase>& c) {
        c.Field("baseValue", &QBase::baseValue);
        c.Method("OnTap", &QBase::OnTap);
    }
    double baseValue = 0.0;
    void OnTap() {}
};

class QDerived : public QBase {
public:
    static void Describe(ClassBuilder<QDerived>& c) {
        c.Field("target", &QDerived::target).Field("targets", &QDerived::targets).Field("names", &QDerived::names);
        // Two C++ methods share one registered name, one taking an int and one a string. They end
        // up in a single MethodInfo with both invokers set.
        c.Method("Play", &QDerived::Play).Method("Play", &QDerived::PlayNamed);
    }
    Ref<QBase> target;
    std::vector<Ref<QBase>> targets;
    std::vector<std::string> names;
    int played = 0;
    std::string lastName;
    void Play(int times) { played += times; }
    void PlayNamed(std::string name) { lastName = std::move(name); }
};

// Two classes with one short name in different namespaces.
class QTwin : public Component {};
// The clash comes from the registered names, RegTest.A.QTwin and RegTest.B.QTwin, which end alike;
// the C++ names differ.
class QTwinToo : public Component {};

}  // namespace regtest

// The derived class registers before its base: linking must not depend on the order.
POMVALE_COMPONENT(regtest::QDerived, "RegTest.QDerived", regtest::QBase)
POMVALE_COMPONENT(regtest::QBase, "RegTest.QBase", engine::Component)
POMVALE_COMPONENT(regtest::QTwin, "RegTest.A.QTwin", engine::Component)
POMVALE_COMPONENT(regtest::QTwinToo, "RegTest.B.QTwin", engine::Component)

namespace {

TEST(Registry, BasesLinkWhateverTheRegistrationOrderAndShortNamesMustBeUnique) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    const ClassInfo* derived = registry.Find("QDerived");
    // Asserted, not just expected, because the lines below dereference it.
    ASSERT_NE(derived, nullptr);
    ASSERT_NE(derived->base, nullptr);
    EXPECT_EQ(derived->base->fullName, "RegTest.QBase");
    EXPECT_NE(derived->FindField("baseValue"), nullptr) << "inherited fields are found";
    EXPECT_NE(derived->FindMethod("OnTap"), nullptr);
    EXPECT_TRUE(derived->IsA(*registry.Find("RegTest.QBase")));
    EXPECT_EQ(registry.Find("QTwin"), nullptr) << "ambiguous short name";
    EXPECT_NE(registry.Find("RegTest.B.QTwin"), nullptr);

    const MethodInfo* play = derived->FindMethod("Play");
    ASSERT_TRUE(play && play->invokeInt && play->invokeString);
    // Empty because no Play without an argument was registered.
    EXPECT_FALSE(play->invoke);
}

TEST(Registry, SchemaListsClassesInNameOrderWithKindsAndMethods) {
    // ordered_json keeps insertion order, so the sorted check below tests the registry's own
    // order. A plain json object would sort its keys itself and prove nothing.
    const nlohmann::ordered_json schema = ComponentRegistry::Instance().Schema();
    const auto& classes = schema.at("classes");
    std::vector<std::string> names;
    for (const auto& [name, entry] : classes.items()) names.push_back(name);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    const auto& derived = classes.at("RegTest.QDerived");
    EXPECT_EQ(derived.at("base"), "RegTest.QBase");
    EXPECT_EQ(derived.at("short"), "QDerived");
    EXPECT_EQ(derived.at("fields").at("target"), (nlohmann::ordered_json{{"kind", "component"}, {"detail", "RegTest.QBase"}}));
    EXPECT_EQ(derived.at("fields").at("targets").at("kind"), "list");
    // For a list, the detail names the element type.
    EXPECT_EQ(derived.at("fields").at("targets").at("detail"), "RegTest.QBase");
    EXPECT_EQ(derived.at("fields").at("names").at("detail"), "string");
    // Play appears once despite its two forms, and the inherited OnTap is left to the entry of the
    // base.
    EXPECT_EQ(derived.at("methods"), nlohmann::ordered_json::array({"Play"}));
    // The field is a C++ double, yet its kind reads float.
    EXPECT_EQ(classes.at("RegTest.QBase").at("fields").at("baseValue").at("kind"), "float");
}

}  // namespace
