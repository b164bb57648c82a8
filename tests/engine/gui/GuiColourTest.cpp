// The colours UI graphics draw with: canvas groups that fade a whole subtree (driven by clips) and
// let taps through on their way out, a label's own alpha, clip tints and material blends.
#include <string>

#include "GuiFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/RenderTextLayouter.h"
#include "engine/gui/UiText.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Template.h"

namespace {

using rendertest::Near;
using rendertest::Rgba;

// What a colour shows at an alpha over what lies under it (black by default).
Rgba Over(const Rgba& color, float alpha, const Rgba& under = {0, 0, 0, 255}) {
    Rgba out{0, 0, 0, 255};
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<int>(color[c] * alpha + under[c] * (1.0f - alpha) + 0.5f);
    return out;
}

class GuiColour : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera_->SetOrthographicSize(960.0f);
        engine::RenderTextLayouter::InstallShared();
        canvas_ = &engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::RectTransform>();
        canvas_->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::TextLayouter::Install(nullptr);
        RenderFixture::TearDown();
    }

    // A flat-coloured image centred at `at` in its parent.
    engine::GameObject& Panel(const std::string& name, engine::GameObject* parent, glm::vec2 at,
                              glm::vec2 size, const Rgba& color) {
        engine::GameObject& object = engine::GameObject::Create(name, parent ? parent : canvas_);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        object.AddComponent<engine::UiImage>().SetColor(
            {color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, color[3] / 255.0f});
        return object;
    }

    // A pop-up-like tree: a frame with a panel inside and a label on the panel, the group on the frame.
    engine::GameObject& Popup() {
        engine::GameObject& frame = Panel("popup", nullptr, {0, 0}, {800, 800}, kFrame);
        Panel("panel", &frame, {0, 100}, {600, 400}, kPanel);
        engine::GameObject& label = engine::GameObject::Create("label", &frame);
        label.AddComponent<engine::RectTransform>().SetSizeDelta({700, 200});
        label.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -250});
        auto& text = label.AddComponent<engine::UiText>();
        text.SetText("IIIIIIII");
        text.SetFontSize(150);
        text.SetColor({1, 1, 1, 1});
        return frame;
    }

    // The brightest green of the label's ink: its glyphs are white on the frame's dark red.
    int LabelInk(engine::GameObject& popup) {
        engine::GameObject& label = *popup.Find("label");
        auto* text = label.GetComponent<engine::UiText>();
        // Glyphs lie in the label's own space; nothing here is scaled or turned.
        const glm::vec2 offset = engine::RectTransform::Of(label).WorldRect().min - text->Rect().Rect().min;
        int brightest = 0;
        for (const engine::GlyphQuad& glyph : text->Layout().glyphs) {
            for (float x = glyph.min.x; x < glyph.max.x; x += 2.0f)
                brightest =
                    std::max(brightest, At(offset.x + x, offset.y + (glyph.min.y + glyph.max.y) / 2)[1]);
        }
        return brightest;
    }

    static constexpr Rgba kFrame{200, 40, 0, 255};
    static constexpr Rgba kPanel{40, 200, 240, 255};
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(GuiColour, AlphaReachesEveryImageAndLabelBelowAndNestedGroupsMultiply) {
    engine::GameObject& popup = Popup();
    DrawFrame();
    ASSERT_TRUE(Near(At(0, 100), kPanel));
    ASSERT_TRUE(Near(At(-350, 0), kFrame));
    const int ink = LabelInk(popup);
    ASSERT_GT(ink, 230) << "the label's glyphs are white";

    auto& group = popup.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    DrawFrame();
    // Each graphic fades on its own: the half-faded panel shows the half-faded frame through it.
    const Rgba halfFrame = Over(kFrame, 0.5f);
    EXPECT_TRUE(Near(At(0, 100), Over(kPanel, 0.5f, halfFrame))) << "a child image fades with the group";
    EXPECT_TRUE(Near(At(-350, 0), halfFrame)) << "so does the group's own image";
    // White over the half-faded frame, itself at half: 0.5 * 255 + 0.5 * (0.5 * 40).
    EXPECT_NEAR(LabelInk(popup), 0.5f * 255 + 0.25f * kFrame[1], 8) << "and the label";
    EXPECT_FLOAT_EQ(popup.GetComponent<engine::UiImage>()->GetColor().a, 1.0f)
        << "graphics keep their own colours";

    // A group on the panel halves it again; a disabled group counts for nothing.
    auto& inner = popup.Find("panel")->AddComponent<engine::CanvasGroup>();
    inner.SetAlpha(0.5f);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 100), Over(kPanel, 0.25f, halfFrame)));
    inner.SetEnabled(false);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 100), Over(kPanel, 0.5f, halfFrame)));

    // A nested canvas that sorts itself draws apart from its parent and still fades with it.
    auto& nested = popup.Find("panel")->AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 100), Over(kPanel, 0.5f, halfFrame)));

    group.SetAlpha(0.0f);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(-350, 0), {0, 0, 0, 255}));
    EXPECT_LT(LabelInk(popup), 6);
}

// A label's own alpha counts once, for glyphs and outline alike.
TEST_F(GuiColour, ALabelsOwnAlphaCountsOnce) {
    engine::GameObject& popup = Popup();
    popup.GetComponent<engine::UiImage>()->SetColor({0, 0, 0, 1});
    auto* text = popup.Find("label")->GetComponent<engine::UiText>();
    text->SetColor({1, 1, 1, 0.5f});
    DrawFrame();
    EXPECT_NEAR(LabelInk(popup), 128, 8);
}

const char* const kFadeIn = R"({
  "name": "open", "length": 0.5,
  "curves": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}]
})";

// A clip's alpha on an object with a group fades the whole subtree, not only that object's image.
TEST_F(GuiColour, AClipsAlphaDrivesTheGroup) {
    engine::GameObject& popup = Popup();
    popup.AddComponent<engine::CanvasGroup>();
    std::string error;
    auto clip = engine::AnimationClip::FromJsonText(kFadeIn, "open.clip", &error);
    ASSERT_TRUE(clip) << error;
    auto& player = popup.AddComponent<engine::ClipAnimation>();
    player.AddClip(clip);
    ASSERT_TRUE(player.Play("open"));
    for (int frame = 0; frame < 14; ++frame) world_->RunFrame(1.0 / 60.0);
    DrawFrame();  // 0.25 s in: half way
    EXPECT_NEAR(popup.GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(Near(At(0, 100), Over(kPanel, 0.5f, Over(kFrame, 0.5f)), 8));
    EXPECT_TRUE(Near(At(-350, 0), Over(kFrame, 0.5f), 8));
    EXPECT_FLOAT_EQ(popup.GetComponent<engine::UiImage>()->GetColor().a, 1.0f)
        << "the fade is the group's alone";
    for (int frame = 0; frame < 20; ++frame) world_->RunFrame(1.0 / 60.0);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 100), kPanel));
}

// Without a group a clip still tints a UI image and swaps nothing it cannot find.
TEST_F(GuiColour, AClipTintsAnImageWithoutAGroup) {
    engine::GameObject& panel = Panel("panel", nullptr, {0, 0}, {400, 400}, {255, 255, 255, 255});
    std::string error;
    auto clip = engine::AnimationClip::FromJsonText(
        R"({"name": "red", "length": 0.1, "curves": [{"path": "", "property": "color.g", "keys": [[0, 0]]},
                                                      {"path": "", "property": "color.b", "keys": [[0, 0]]}]})",
        "red.clip", &error);
    ASSERT_TRUE(clip) << error;
    auto& player = panel.AddComponent<engine::ClipAnimation>();
    player.AddClip(clip);
    ASSERT_TRUE(player.Play("red"));
    DrawFrame();
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0, 255}));
}

// An image with an additive material adds its light to what lies under it instead of covering it.
TEST_F(GuiColour, AnAdditiveMaterialAddsLight) {
    Panel("under", nullptr, {0, 0}, {400, 400}, {100, 0, 0, 255});
    engine::GameObject& flash = Panel("flash", nullptr, {0, 0}, {200, 200}, {0, 0, 255, 255});
    auto material = engine::Material::Create("flash", engine::BlendMode::Additive);
    material->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1.0f});
    flash.GetComponent<engine::UiImage>()->SetMaterial(material);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {100, 0, 128, 255}));
    EXPECT_TRUE(Near(At(150, 0), {100, 0, 0, 255}));
}

// "_Size" on a UI image's material cross-fades its picture with the pre-blurred copy.
TEST_F(GuiColour, BlurSizeCrossFadesAnImageWithItsBlurredCopy) {
    engine::GameObject& background = Panel("background", nullptr, {0, 0}, {400, 400}, {255, 255, 255, 255});
    auto* image = background.GetComponent<engine::UiImage>();
    image->SetSprite(Solid({255, 0, 0, 255}));
    auto material = engine::Material::Create("blur");
    material->SetBlurredTexture(Solid({0, 255, 0, 255})->texture);
    image->SetMaterial(material);
    const struct {
        float size;
        Rgba expected;
    } cases[] = {{0.0f, {255, 0, 0, 255}}, {1.5f, {128, 128, 0, 255}}, {3.0f, {0, 255, 0, 255}}};
    for (const auto& c : cases) {
        material->SetFloat("_Size", c.size);
        DrawFrame();
        EXPECT_TRUE(Near(At(0, 0), c.expected)) << "_Size " << c.size;
    }
}

// Templates set a group's fields by name.
TEST(GuiCanvasGroupFields, ComeFromATemplate) {
    engine::World world;
    auto tree = engine::Template::Parse(R"({"name": "popup", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup", "fields": {"alpha": 0.25, "blocksRaycasts": false}}]})",
                                        "popup");
    ASSERT_TRUE(tree);
    auto* group = engine::Instantiate(*tree).GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_FALSE(group->BlocksRaycasts());
}

// A group that lets rays through passes a tap to what lies underneath; one that blocks keeps it.
TEST(GuiCanvasGroupTaps, PassThroughAGroupThatLetsRaysThrough) {
    guitest::GuiFixture gui;
    engine::GameObject& under = gui.Element("under", nullptr, {0, 0}, {400, 400});
    engine::GameObject& popup = gui.Element("popup", nullptr, {0, 0}, {400, 400});
    gui.Element("button", &popup, {0, 0}, {200, 200});
    auto& group = popup.AddComponent<engine::CanvasGroup>();
    gui.Frame();
    auto top = [&] {
        const auto hits = gui.events->RaycastAll(engine::WorldToScreen({0, 0}));
        return hits.empty() ? std::string() : hits.front().object->Name();
    };
    EXPECT_EQ(top(), "button");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(top(), "under");
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(true);
    EXPECT_EQ(top(), "button") << "alpha alone does not let taps through";
    (void)under;
}

}  // namespace
