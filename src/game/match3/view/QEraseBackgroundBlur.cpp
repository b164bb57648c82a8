/*
 * Prepares the picture behind the board and switches the board camera. GetBlurSprite shrinks and
 * blurs a picture on the CPU and keeps the newest copy in file-level state shared by all callers.
 * The map background scales its own sprite to cover the screen, at Start or once the converter
 * delivers a picture, and the camera component turns the camera's object on and off.
 */
#include "game/match3/view/QEraseBackgroundBlur.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/gui/RectTransform.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/pictures/QSpriteRenderConverter.h"

namespace QMatch3 {

namespace {

// One copy is kept, keyed by name alone: for the name already held, the sprite and pixels passed
// in are not looked at.
std::shared_ptr<const engine::Sprite> gBlurSprite;
std::string gBlurName;
int gBlursMade = 0;

constexpr int kDownscale = 4;
constexpr int kRadius = 6;

}  // namespace

std::shared_ptr<const engine::Sprite> QEraseBackgroundBlur::GetBlurSprite(
    const std::shared_ptr<const engine::Sprite>& sprite, const engine::Image* pixels) {
    if (!sprite) return nullptr;
    if (gBlurSprite && gBlurName == sprite->name) return gBlurSprite;
    // The old copy goes before the new pixels are checked, so a failed request leaves the cache
    // empty. Sprites handed out earlier live on through their shared pointers.
    ReleaseSprite();
    if (!pixels && sprite->texture) pixels = sprite->texture->CpuCopy();
    if (!pixels) return nullptr;
    engine::Image small = engine::Blur::Downscaled(*pixels, kDownscale);
    if (small.width < 1 || small.height < 1) return nullptr;
    engine::Blur::Apply(small, kRadius);
    auto blurred = std::make_shared<engine::Sprite>();
    blurred->name = sprite->name;
    // The rectangle counts pixels of the small copy, so the pixels per unit shrink with it: 1080
    // wide at 100 becomes 270 at 25, 10.8 units either way.
    blurred->rect = {0.0f, 0.0f, static_cast<float>(small.width), static_cast<float>(small.height)};
    // Drawn at the size of the sharp picture.
    blurred->pixelsPerUnit =
        sprite->pixelsPerUnit * static_cast<float>(small.width) / std::max(1.0f, sprite->rect.z);
    // The image is moved away here, so its size has to be read before this line.
    blurred->texture = engine::Texture::Create(std::move(small), sprite->name + "_blur");
    gBlurSprite = blurred;
    gBlurName = sprite->name;
    ++gBlursMade;
    return gBlurSprite;
}

void QEraseBackgroundBlur::ReleaseSprite() {
    gBlurSprite.reset();
    gBlurName.clear();
}

int QEraseBackgroundBlur::BlursMade() { return gBlursMade; }

void QEraseMapBackground::Start() {
    QComponentBase::Start();
    _spriteRenderer = Owner().GetComponent<engine::SpriteRenderer>();
    if (!_spriteRenderer) return;
    if (_spriteRenderer->GetSprite()) {
        FitImage();
        return;
    }
    // A raw picture comes later, through the converter.
    if (auto* converter = Owner().GetComponent<QSpriteRenderConverter>()) {
        engine::Ref<QEraseMapBackground> self(this);
        converter->SetConvertCallBack([self] {
            if (self) self->FitImage();
        });
    }
}

void QEraseMapBackground::FitImage() {
    if (!_spriteRenderer || !_spriteRenderer->GetSprite()) return;
    const glm::vec2 size = _spriteRenderer->GetSprite()->Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The screen is the UI root's rectangle in the world, the 1080 x 1920 canvas before there is one.
    glm::vec2 screen = engine::RectTransform::kCanvasSize;
    if (QUIManager* manager = QUIManager::Existing()) {
        if (engine::RectTransform* root = manager->RootRect()) {
            const auto corners = root->WorldCorners();
            // This inner size is the root's, not the sprite's; abs makes the order of the corners
            // irrelevant, and an empty root leaves the canvas size in place.
            const glm::vec2 size = glm::abs(glm::vec2(corners[2] - corners[0]));
            if (size.x > 0.0f && size.y > 0.0f) screen = size;
        }
    }
    // The larger ratio covers both sides: a 1000 x 1500 sprite on 1080 x 1920 takes max(1.08,
    // 1.28) = 1.28 and overlaps the screen in width.
    GetTransform().SetLocalScale(std::max(screen.x / size.x, screen.y / size.y));
}

void QEraseCamera::Awake() {
    QComponentBase::Awake();
    _eraseCamera = Owner().GetComponent<engine::Camera>();
}

void QEraseCamera::SetEnable(bool enable) {
    // Awake takes the camera from this component's own object, so hiding it switches that object
    // off as well.
    if (_eraseCamera) _eraseCamera->Owner().SetActive(enable);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseBackgroundBlur, "QMatch3.QEraseBackgroundBlur", QComponentBase)
POMVALE_COMPONENT(QMatch3::QEraseMapBackground, "QMatch3.QEraseMapBackground", QComponentBase)
POMVALE_COMPONENT(QMatch3::QEraseCamera, "QMatch3.QEraseCamera", QComponentBase)
