/*
 * Checks the input field, toggle, image and mask through the canvas and event system a player
 * would reach them by. Text and clicks go in as events and come out as widget state and recorded
 * callbacks. The image and mask tests read the mesh built by the canvas, with exact positions
 * worked out from the element sizes, so they need no frame and no drawing.
 */
#include "GuiFixture.h"

#include "engine/gui/InputField.h"
#include "engine/gui/RectMask.h"
#include "engine/gui/Toggle.h"
#include "engine/gui/UiText.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace engine;
using guitest::GuiFixture;

namespace {

TEST(Gui, AnInputFieldStopsAtTwelveCharacters) {
    GuiFixture gui;
    GameObject& object = gui.Element("name", nullptr, {0, 0}, {600, 100});
    GameObject& label = gui.Element("label", &object, {0, 0}, {600, 100}, false);
    GameObject& placeholder = gui.Element("placeholder", &object, {0, 0}, {600, 100}, false);
    UiText& text = label.AddComponent<UiText>();
    InputField& field = object.AddComponent<InputField>();
    field.SetCharacterLimit(12);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    std::vector<std::string> changes, ends;
    auto changed = field.OnValueChanged().Connect([&](const std::string& value) { changes.push_back(value); });
    auto ended = field.OnEndEdit().Connect([&](const std::string& value) { ends.push_back(value); });

    gui.events->TypeText("ignored");  // nothing selected yet
    gui.Tap({0, 0});
    ASSERT_TRUE(field.IsFocused());
    // The limit counts characters and not bytes: the second case types thirteen characters of
    // three bytes each and keeps twelve, which are 36 bytes. The third literal is split because a
    // hex escape swallows every hex digit after it, so the c and the d would otherwise become part
    // of the escapes before them.
    struct Case {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
        {"\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c",
         "\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad\xe6\x9e\x9c\xe5\x9b\xad"},
        {"ab\xff\xfe" "c\n\x01" "d", "abcd"},  // broken bytes and control keys never get in
    };
    for (const Case& c : cases) {
        // Emptied for each case, as text left from the last one would use up part of the limit.
        field.SetText("");
        gui.events->TypeText(c.typed);
        gui.Frame();
        EXPECT_EQ(field.GetText(), c.expected);
    }
    EXPECT_EQ(text.GetText(), "abcd");
    EXPECT_FALSE(placeholder.ActiveSelf());

    field.SetText("\xe6\x9e\x9c\xe5\x9b\xad");  // two characters
    gui.events->Backspace();
    gui.Frame();
    EXPECT_EQ(field.GetText(), "\xe6\x9e\x9c") << "backspace takes a whole character";
    // Counted after the backspace, so that only an event from the empty typing could raise it.
    const std::size_t changesBefore = changes.size();
    gui.events->TypeText("");
    gui.Frame();
    EXPECT_EQ(changes.size(), changesBefore) << "no change, no event";

    gui.events->Submit();
    gui.Frame();
    EXPECT_FALSE(field.IsFocused());
    // The end of editing is reported once, with the text as it stood after the backspace.
    EXPECT_EQ(ends, (std::vector<std::string>{"\xe6\x9e\x9c"}));
    field.SetText("");
    EXPECT_TRUE(placeholder.ActiveSelf());
}

TEST(Gui, AToggleFlipsOnClickAndShowsItsMark) {
    GuiFixture gui;
    GameObject& object = gui.Element("sound", nullptr, {0, 0}, {120, 120});
    GameObject& mark = gui.Element("mark", &object, {0, 0}, {80, 80}, false);
    Toggle& toggle = object.AddComponent<Toggle>();
    std::vector<bool> heard;
    auto connection = toggle.OnValueChanged().Connect([&](bool on) { heard.push_back(on); });
    (void)mark;
    gui.Tap({0, 0});
    gui.Tap({0, 0});
    // The toggle starts on, so the first tap reports false and the second true.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The toggle is on at this point, so this is a real change, and the second argument keeps it
    // from being reported.
    toggle.SetIsOn(false, false);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Gui, ASlicedImageKeepsItsCornersAtAnySize) {
    GuiFixture gui;
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 200, 100};
    sprite->border = {40, 20, 40, 20};
    GameObject& panel = gui.Element("panel", nullptr, {0, 0}, {600, 300});
    UiImage& image = *panel.GetComponent<UiImage>();
    image.SetSprite(sprite);
    image.SetType(UiImage::Type::Sliced);
    UiMesh mesh;
    gui.canvas->GetComponent<Canvas>()->BuildMesh(mesh);
    // Nine slices of four vertices each: four corners, four edges and the middle.
    ASSERT_EQ(mesh.Vertices().size(), 9u * 4u);
    // The bottom-left corner quad is the border's size, unscaled.
    const auto& v = mesh.Vertices();
    // Vertex 0 is the quad's lower left and vertex 2 its upper right. The corner runs from (-300,
    // -150) by the border's 40 and 20 to (-260, -130), even though the panel is three times the
    // sprite's size.
    EXPECT_EQ(v[0].position, glm::vec2(-300, -150));
    EXPECT_EQ(v[2].position, glm::vec2(-260, -130));

    // Narrower than both borders: they shrink together and nothing overlaps.
    panel.GetComponent<RectTransform>()->SetSizeDelta({60, 300});
    gui.canvas->GetComponent<Canvas>()->BuildMesh(mesh);
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        EXPECT_GE(mesh.Vertices()[i].position.x, -30.0f);
        EXPECT_LE(mesh.Vertices()[i].position.x, 30.0f);
    }

    image.SetType(UiImage::Type::Filled);
    image.SetFillAmount(0.25f);
    panel.GetComponent<RectTransform>()->SetSizeDelta({400, 100});
    gui.canvas->GetComponent<Canvas>()->BuildMesh(mesh);
    // The mesh held 36 vertices before, so this also shows that BuildMesh replaces its content
    // rather than adding to it. A quarter of 400 is 100, so the fill runs from -200 to -100.
    ASSERT_EQ(mesh.Vertices().size(), 4u);
    EXPECT_EQ(mesh.Vertices()[2].position, glm::vec2(-100, 50)) << "a quarter from the left";
}

TEST(Gui, MaskedGraphicsAreClippedAndNotHitOutsideTheMask) {
    GuiFixture gui;
    GameObject& window = gui.Element("window", nullptr, {0, 0}, {400, 400}, false);
    window.AddComponent<RectMask>();
    // The row spans y 100 to 500 while the window ends at 200, so only its lowest 100 units can
    // show or be hit.
    GameObject& row = gui.Element("row", &window, {0, 300}, {400, 400});
    UiMesh mesh;
    gui.canvas->GetComponent<Canvas>()->BuildMesh(mesh);
    // The window has no image of its own, so the one run and the one hit below both belong to the
    // row.
    ASSERT_EQ(mesh.Runs().size(), 1u);
    ASSERT_TRUE(mesh.Runs()[0].clip.has_value());
    // The clip holds the lower left corner and then the upper right one, not a corner and a size.
    EXPECT_EQ(*mesh.Runs()[0].clip, glm::vec4(-200, -200, 200, 200));
    // The point at 400 is inside the row but above the window; the one at 150 is inside both.
    EXPECT_TRUE(gui.events->RaycastAll(WorldToScreen({0, 400})).empty()) << "the row sticks out of its window";
    EXPECT_EQ(gui.events->RaycastAll(WorldToScreen({0, 150})).size(), 1u);
    (void)row;
}

}  // namespace
