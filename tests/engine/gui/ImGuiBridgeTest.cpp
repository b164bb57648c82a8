// Editor panels through the ImGui bridge: drawn by our renderer with the Chinese glyphs of the
// editor's labels, and driven by the same scripted input as the game.
#include "engine/TestLog.h"
#include "engine/gui/imgui/ImGuiFont.h"
#include "engine/gui/imgui/ImGuiLayer.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/World.h"

#include <imgui.h>

#include <gtest/gtest.h>

namespace {

using rendertest::Rgba;

constexpr const char* kLabel = "关卡编辑器";  // what the level editor's title says
const unsigned int kLabelCodePoints[] = {0x5173, 0x5361, 0x7F16, 0x8F91, 0x5668};

class ImGuiBridge : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera_->SetOrthographicSize(960.0f);
        engine::Input::Reset();
        engine::Input::Attach(*world_);
        layer_ = &engine::GameObject::Create("Editor").AddComponent<engine::ImGuiLayer>();
    }
    void TearDown() override {
        engine::Input::Reset();
        RenderFixture::TearDown();
    }
    // ImGui's canvas point (y down from the top left) as a world point.
    static glm::vec2 World(ImVec2 p) { return {p.x - 540.0f, 960.0f - p.y}; }

    engine::ImGuiLayer* layer_ = nullptr;
};

TEST_F(ImGuiBridge, ChineseLabelDrawsItsGlyphsInsideItsWindow) {
    ASSERT_TRUE(engine::ImGuiFont::Find()) << engine::ImGuiFont::kFamily << " must be installed (scripts/setup)";
    ImVec2 labelMin, labelMax, windowMin, windowMax;
    // 辑 lies outside the common simplified set: the editor hands the atlas its labels' texts.
    layer_->AddGlyphs(kLabel);
    layer_->SetPanels([&] {
        ImGui::SetNextWindowPos(ImVec2(140, 300));
        ImGui::SetNextWindowSize(ImVec2(800, 400));
        ImGui::PushStyleColor(ImGuiCol_WindowBg, IM_COL32(20, 30, 140, 255));
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 240, 0, 255));
        ImGui::Begin("editor", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoDecoration);
        ImGui::SetWindowFontScale(2.0f);
        ImGui::SetCursorPos(ImVec2(40, 60));
        ImGui::TextUnformatted(kLabel);
        labelMin = ImGui::GetItemRectMin();
        labelMax = ImGui::GetItemRectMax();
        windowMin = ImGui::GetWindowPos();
        windowMax = ImVec2(windowMin.x + ImGui::GetWindowWidth(), windowMin.y + ImGui::GetWindowHeight());
        ImGui::End();
        ImGui::PopStyleColor(2);
    });
    DrawFrame();
    DrawFrame();
    for (unsigned int codePoint : kLabelCodePoints) EXPECT_TRUE(layer_->HasGlyph(codePoint)) << std::hex << codePoint;

    // Inside the label: yellow strokes on the blue window, in every character's fifth of the label.
    const glm::vec2 low = World(ImVec2(labelMin.x, labelMax.y)), high = World(ImVec2(labelMax.x, labelMin.y));
    ASSERT_GT(high.x - low.x, 200.0f) << "five characters at twice the font size";
    const float cell = (high.x - low.x) / 5.0f;
    for (int character = 0; character < 5; ++character) {
        int ink = 0, blue = 0;
        for (float x = low.x + character * cell + 1.0f; x < low.x + (character + 1) * cell - 1.0f; x += 2.0f)
            for (float y = low.y + 1.0f; y < high.y - 1.0f; y += 2.0f) {
                const Rgba c = At(x, y);
                if (c[0] > 180 && c[1] > 160 && c[2] < 90) ++ink;
                if (c[0] < 60 && c[2] > 100) ++blue;
            }
        EXPECT_GT(ink, 20) << "character " << character << " has strokes";
        EXPECT_GT(blue, ink / 2) << "character " << character << " is not a filled missing-glyph box";
    }
    // The window's own background where there is no text, and the cleared canvas outside it.
    EXPECT_TRUE(rendertest::Near(At(World(windowMin).x + 20.0f, World(windowMax).y + 20.0f), {20, 30, 140, 255}));
    EXPECT_TRUE(rendertest::Near(At(World(windowMin).x - 30.0f, 0.0f), {0, 0, 0, 255}));
}

TEST_F(ImGuiBridge, ScriptedTapClicksAButtonOnce) {
    int clicks = 0;
    ImVec2 buttonMin, buttonMax;
    layer_->SetPanels([&] {
        ImGui::SetNextWindowPos(ImVec2(200, 800));
        ImGui::SetNextWindowSize(ImVec2(600, 300));
        ImGui::Begin("tools", nullptr, ImGuiWindowFlags_NoDecoration);
        if (ImGui::Button("保存", ImVec2(300, 120))) ++clicks;  // "save"
        buttonMin = ImGui::GetItemRectMin();
        buttonMax = ImGui::GetItemRectMax();
        ImGui::End();
    });
    DrawFrame();
    const glm::vec2 centre((buttonMin.x + buttonMax.x) / 2.0f, (buttonMin.y + buttonMax.y) / 2.0f);
    const glm::vec2 screen(centre.x, 1920.0f - centre.y);  // Input's points have y up from the bottom

    engine::ScriptedInput script;
    script.Tap(0.05, screen, 0.1).Tap(0.4, screen + glm::vec2(400.0f, 0.0f), 0.1);  // the second misses
    script.Attach(*world_);
    for (int frame = 0; frame < 60; ++frame) world_->RunFrame(1.0 / 60.0);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(layer_->WantsPointer()) << "the pointer rests on the panel";

    // A drag that starts on the button and leaves it is not a click.
    engine::ScriptedInput drag;
    drag.Drag(0.05, screen, screen + glm::vec2(0.0f, 400.0f), 0.2);
    drag.Attach(*world_);
    for (int frame = 0; frame < 40; ++frame) world_->RunFrame(1.0 / 60.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(layer_->WantsPointer()) << "the pointer left the panel";
}

TEST_F(ImGuiBridge, TypedTextAndKeysReachAFocusedTextBox) {
    char name[64] = "";
    ImVec2 boxMin, boxMax;
    layer_->SetPanels([&] {
        ImGui::SetNextWindowPos(ImVec2(100, 400));
        ImGui::SetNextWindowSize(ImVec2(800, 200));
        ImGui::Begin("level", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::InputText("##name", name, sizeof name);
        boxMin = ImGui::GetItemRectMin();
        boxMax = ImGui::GetItemRectMax();
        ImGui::End();
    });
    DrawFrame();
    const glm::vec2 box((boxMin.x + boxMax.x) / 2.0f, 1920.0f - (boxMin.y + boxMax.y) / 2.0f);

    engine::ScriptedInput script;
    script.Tap(0.05, box).Text(0.3, "关卡12").Key(0.4, engine::KeyCode::Backspace).Text(0.5, "3");
    script.Attach(*world_);
    for (int frame = 0; frame < 45; ++frame) world_->RunFrame(1.0 / 60.0);
    EXPECT_STREQ(name, "关卡13");
    EXPECT_TRUE(layer_->WantsKeyboard()) << "the text box keeps the keyboard";
}

}  // namespace
