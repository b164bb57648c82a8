#include "engine/render/Blur.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/WorldClip.h"

#include <cmath>

namespace rendertest {
namespace {

class Render : public RenderFixture {};

// A two-pixel texture, red on the left and blue on the right.
std::shared_ptr<engine::Texture> RedBlue() {
    engine::Image image;
    image.width = 2;
    image.height = 1;
    image.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    return engine::Texture::Create(image, "red-blue");
}

// A quad mesh `half` units from the centre each way, sampling the middle of one texel column.
std::shared_ptr<engine::Mesh> Quad(float half, float u) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->positions = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
    mesh->uvs = {{u, 0.5f}, {u, 0.5f}, {u, 0.5f}, {u, 0.5f}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST_F(Render, MaskAreaClipsAMesh) {
    auto& object = engine::GameObject::Create("ground");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(Quad(400.0f, 0.25f));
    renderer.SetTexture(RedBlue());
    renderer.SetSharedMaterial(engine::Material::Create("ground"));
    renderer.OwnMaterial()->SetVector("_MaskArea", {-100.0f, -50.0f, 100.0f, 150.0f});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(-95, 145), {255, 0, 0, 255}));
    for (auto [x, y] : {std::pair{-110.0f, 0.0f}, {110.0f, 0.0f}, {0.0f, -60.0f}, {0.0f, 160.0f}, {-390.0f, -390.0f}, {390.0f, 390.0f}}) {
        EXPECT_TRUE(Near(At(x, y), {0, 0, 0, 255})) << "at " << x << ", " << y;
    }
    // An empty mask hides everything rather than clipping nothing.
    renderer.OwnMaterial()->SetVector("_MaskArea", {10.0f, 10.0f, 10.0f, 10.0f});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 0, 255}));
}

// A clip on an object cuts every renderer below it, within each renderer's own material clip;
// renderers beside it are left whole, and the clip follows a rectangle changed between frames.
TEST_F(Render, WorldClipCutsItsSubtreeWithinEachMaterialClip) {
    auto& page = engine::GameObject::Create("page");
    auto& clip = page.AddComponent<engine::WorldClip>();
    clip.SetWorldRect({-100.0f, -100.0f, 100.0f, 100.0f});
    auto& inside = AddSprite("inside", {255, 0, 0, 255}, {0.0f, 0.0f}, &page, 500.0f);
    inside.SetSharedMaterial(engine::Material::Create("own"));
    inside.OwnMaterial()->SetVector("_MaskArea", {-50.0f, -300.0f, 300.0f, 300.0f});
    AddSprite("beside", {0, 0, 255, 255}, {300.0f, 0.0f});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(-75, 0), {0, 0, 0, 255}));    // inside the page clip, outside its own
    EXPECT_TRUE(Near(At(0, 150), {0, 0, 0, 255}));    // inside its own clip, outside the page's
    EXPECT_TRUE(Near(At(300, 0), {0, 0, 255, 255}));  // not below the clip
    clip.SetWorldRect({-100.0f, 120.0f, 100.0f, 300.0f});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 0, 255}));
    clip.SetEnabled(false);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0, 255}));
    // A rectangle in the object's space moves with the object.
    clip.SetEnabled(true);
    clip.SetLocalRect({-100.0f, -100.0f, 100.0f, 100.0f});
    page.GetTransform().SetLocalPosition({150.0f, 0.0f, 0.0f});
    DrawFrame();
    EXPECT_TRUE(Near(At(100, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(25, 0), {0, 0, 0, 255}));
}

// A mask hole draws a picture only around its rectangle (a backdrop covering whatever lies
// outside a window), still within the clip of its subtree; a replacing clip lets a part of a
// clipped subtree draw beyond it.
TEST_F(Render, MaskHoleDrawsOnlyAroundItsRectangle) {
    auto& page = engine::GameObject::Create("page");
    auto& clip = page.AddComponent<engine::WorldClip>();
    clip.SetWorldRect({-1000.0f, -1000.0f, 1000.0f, 300.0f});
    auto& cover = AddSprite("cover", {255, 0, 0, 255}, {0.0f, 0.0f}, &page, 800.0f);
    cover.SetSharedMaterial(engine::Material::Create("cover"));
    cover.OwnMaterial()->SetVector("_MaskArea", {-100.0f, -50.0f, 100.0f, 150.0f});
    cover.OwnMaterial()->SetFloat("_MaskOutside", 1.0f);
    DrawFrame();
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {-95.0f, -45.0f}, {95.0f, 145.0f}})
        EXPECT_TRUE(Near(At(x, y), {0, 0, 0, 255})) << "in the hole at " << x << ", " << y;
    for (auto [x, y] : {std::pair{-110.0f, 0.0f},
                        {110.0f, 0.0f},
                        {0.0f, -60.0f},
                        {0.0f, 160.0f},
                        {-390.0f, -390.0f},
                        {390.0f, 290.0f},
                        {-110.0f, 160.0f}})
        EXPECT_TRUE(Near(At(x, y), {255, 0, 0, 255})) << "around the hole at " << x << ", " << y;
    EXPECT_TRUE(Near(At(0, 350), {0, 0, 0, 255}));  // beyond the page's clip

    // A hole covering the whole picture leaves nothing; the same rectangle as a plain clip the
    // opposite of the hole.
    cover.OwnMaterial()->SetVector("_MaskArea", {-500.0f, -500.0f, 500.0f, 500.0f});
    DrawFrame();
    EXPECT_TRUE(Near(At(-390, -390), {0, 0, 0, 255}));
    cover.OwnMaterial()->SetVector("_MaskArea", {-100.0f, -50.0f, 100.0f, 150.0f});
    cover.OwnMaterial()->SetFloat("_MaskOutside", 0.0f);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(-110, 0), {0, 0, 0, 255}));

    auto& free = engine::GameObject::Create("free", &page);
    free.AddComponent<engine::WorldClip>().SetReplaces(true);
    AddSprite("flight", {0, 0, 255, 255}, {0.0f, 400.0f}, &free, 100.0f);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 400), {0, 0, 255, 255}));
}

TEST_F(Render, ReplacingUvsChangesThePictureNotTheVertices) {
    auto& object = engine::GameObject::Create("ground");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto mesh = Quad(200.0f, 0.25f);
    renderer.SetMesh(mesh);
    renderer.SetTexture(RedBlue());
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 0, 255}));
    const auto* positions = mesh->positions.data();
    const unsigned geometry = mesh->GeometryVersion();
    mesh->SetUvs({{0.75f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.5f}});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {0, 0, 255, 255}));
    EXPECT_EQ(mesh->positions.data(), positions);
    EXPECT_EQ(mesh->positions.size(), 4u);
    EXPECT_EQ(mesh->GeometryVersion(), geometry);
    EXPECT_EQ(mesh->UvVersion(), 1u);
}

// Largest difference between neighbouring pixels along the middle row, in the red channel.
int EdgeContrast(const engine::Image& image) {
    int largest = 0;
    const int y = image.height / 2;
    for (int x = 1; x < image.width; ++x) {
        const int a = image.pixels[(static_cast<std::size_t>(y) * image.width + x - 1) * 4];
        const int b = image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        largest = std::max(largest, std::abs(a - b));
    }
    return largest;
}

TEST_F(Render, RenderToTexturePlusBlurLowersEdgeContrast) {
    AddSprite("white", {255, 255, 255, 255}, {0, 0}, nullptr, 400.0f);
    auto texture = render_->RenderToTexture(*world_, *camera_, 108, 192);
    ASSERT_TRUE(texture->CpuCopy());
    engine::Image picture = *texture->CpuCopy();
    ASSERT_EQ(picture.width, 108);
    // The square covers 400 of 1920 units: 40 of 192 pixels, centred.
    EXPECT_EQ(picture.pixels[(96 * 108 + 54) * 4], 255);
    EXPECT_EQ(picture.pixels[(96 * 108 + 10) * 4], 0);
    const int sharp = EdgeContrast(picture);
    EXPECT_GE(sharp, 200);
    engine::Blur::Apply(picture, 6);
    EXPECT_LT(EdgeContrast(picture), sharp / 3);
    EXPECT_GT(picture.pixels[(96 * 108 + 54) * 4], 200);  // the middle stays white

    // The blurred picture on a sprite's material: "_Size" 3 shows it alone, 0 the sharp one.
    auto blurred = engine::Texture::Create(picture, "blurred");
    auto& shown = AddSprite("shown", {255, 255, 255, 255}, {0, 0}, nullptr, 1920.0f);
    shown.SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{"sharp", texture, {0, 0, 108, 192}, {0.5f, 0.5f}, 0.1f, {}}));
    shown.SetSortingOrder(10);
    shown.SetSharedMaterial(engine::Material::Create("blur"));
    shown.OwnMaterial()->SetBlurredTexture(blurred);
    shown.OwnMaterial()->SetFloat("_Size", 3.0f);
    DrawFrame();
    const Rgba justInside = At(190, 0), justOutside = At(210, 0);
    EXPECT_GT(justOutside[0], 20);  // light bleeds past the edge
    EXPECT_LT(justInside[0], 250);
    shown.OwnMaterial()->SetFloat("_Size", 0.0f);
    DrawFrame();
    EXPECT_TRUE(Near(At(210, 0), {0, 0, 0, 255}, 12));
}

TEST_F(Render, NineSliceKeepsCornersAndTints) {
    engine::Image image;
    image.width = image.height = 3;
    image.pixels.assign(9 * 4, 255);
    for (int i = 0; i < 9; ++i) image.pixels[i * 4 + 1] = i == 4 ? 255 : 0;  // magenta border, white middle
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = engine::Texture::Create(image, "frame");
    sprite->rect = {0, 0, 3, 3};
    sprite->pixelsPerUnit = 3.0f / 300.0f;
    sprite->border = {100, 100, 100, 100};
    auto& object = engine::GameObject::Create("frame");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetMode(engine::SpriteRenderer::DrawMode::Sliced);
    renderer.SetSize({800, 400});
    renderer.SetColor({1.0f, 1.0f, 0.0f, 1.0f});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 255, 0, 255}, 20));     // middle stretched, tinted yellow
    EXPECT_TRUE(Near(At(-390, 190), {255, 0, 0, 255}, 20));  // corner keeps the border colour
    EXPECT_TRUE(Near(At(0, 195), {255, 0, 0, 255}, 20));
    EXPECT_TRUE(Near(At(-420, 0), {0, 0, 0, 255}));          // nothing past the size
}

TEST_F(Render, AlphaAndAdditiveBlend) {
    AddSprite("base", {0, 0, 200, 255}, {0, 0});
    auto& half = AddSprite("half", {255, 0, 0, 255}, {0, 0});
    half.SetColor({1, 1, 1, 0.5f});
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {128, 0, 100, 255}, 8));
    half.SetColor({1, 1, 1, 1});
    half.SetSharedMaterial(engine::Material::Create("glow", engine::BlendMode::Additive));
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {255, 0, 200, 255}, 8));
}

TEST_F(Render, ScreenFillsAnyWindowAroundTheCanvas) {
    struct Case {
        glm::ivec2 output;
        float pixelsPerPoint;
        glm::vec2 points;
    };
    for (const Case& c : {Case{{1080, 1920}, 1.0f, {1080, 1920}}, Case{{540, 960}, 0.5f, {1080, 1920}},
                          Case{{1080, 2400}, 1.0f, {1080, 2400}}, Case{{1920, 1080}, 0.5625f, {3413.333f, 1920}},
                          Case{{1536, 2048}, 2048.0f / 1920.0f, {1440, 1920}}}) {
        const engine::ScreenFit fit = engine::ScreenFit::Of(c.output);
        EXPECT_FLOAT_EQ(fit.pixelsPerPoint, c.pixelsPerPoint) << c.output.x << "x" << c.output.y;
        EXPECT_NEAR(fit.SizeInPoints().x, c.points.x, 0.01f);
        EXPECT_NEAR(fit.SizeInPoints().y, c.points.y, 0.01f);
        // The reference canvas sits in the middle; its centre is the output's.
        EXPECT_EQ(fit.PointToPixel({540, 960}), glm::vec2(c.output) * 0.5f);
        const glm::vec2 corner = fit.PixelToPoint({0, 0});
        EXPECT_NEAR(corner.x, 540.0f - c.points.x / 2.0f, 0.01f);
        EXPECT_NEAR(corner.y, 960.0f + c.points.y / 2.0f, 0.01f);
    }
    // The window's own picture: the clear colour and a full-canvas sprite reach its corners.
    AddSprite("canvas", {0, 255, 0, 255}, {0, 0}, nullptr, 1920.0f);
    DrawFrame();
    EXPECT_TRUE(Near(At(0, 0), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(530, 950), {0, 255, 0, 255}));
    EXPECT_EQ(window_->Events().WindowToScreen({0, 0}), glm::vec2(0, 1920));
    EXPECT_EQ(window_->Events().WindowToScreen({270, 480}), glm::vec2(540, 960));
    EXPECT_EQ(window_->Events().ScreenToWindow({540, 960}), glm::vec2(270, 480));
}

TEST_F(Render, CameraConversions) {
    camera_->Owner().GetTransform().SetPosition(glm::vec2(100, 50));
    camera_->SetOrthographicSize(480.0f);
    const glm::vec3 screen = camera_->WorldToScreenPoint({100, 50, 0});
    EXPECT_EQ(screen, glm::vec3(540, 960, 0));
    EXPECT_FLOAT_EQ(camera_->UnitsPerPoint(), 0.5f);
    const glm::vec3 world = camera_->ScreenToWorldPoint({0, 0, 0});
    EXPECT_EQ(world, glm::vec3(100 - 270, 50 - 480, 0));
    EXPECT_EQ(engine::Camera::Main(), camera_);
}

TEST(RenderHeadless, NullDeviceCollectsWithoutPixels) {
    engine::NullRenderDevice device;
    engine::RenderDevice::SetCurrent(&device);
    {
        engine::World world;
        world.MakeCurrent();
        engine::RenderSystem render(device);
        render.Attach(world);
        engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        engine::Image image;
        image.width = image.height = 2;
        image.pixels.assign(16, 255);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = engine::Texture::Create(image, "white");
        sprite->rect = {0, 0, 2, 2};
        EXPECT_TRUE(sprite->texture->CpuCopy());  // kept, as there are no device pixels
        for (int i = 0; i < 5; ++i) engine::GameObject::Create("s").AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
        world.RunFrame(0.02);
        EXPECT_EQ(device.Frames(), 1u);
        EXPECT_EQ(device.Triangles(), 10u);
        EXPECT_EQ(device.Batches(), 1u);
    }
    engine::RenderDevice::SetCurrent(nullptr);
}

}  // namespace
}  // namespace rendertest
