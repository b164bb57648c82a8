/*
 * Keeps decoded pictures in a pool so that several users share one sprite and one texture.
 * GetSprite either adds a user to a pooled entry or loads, decodes and pools a new one; PutSprite
 * only lowers the count. Nothing is freed at give-back: the timer started in Init runs
 * SecondsUpdate, which counts idle entries down and then drops the sprite and unloads its bundle.
 */
#include "game/ui/pictures/QRawImageManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/timers/LoopedCallback.h"
#include "game/core/timers/QTimerManager.h"
#include "game/ui/resources/QNewResourceManager.h"

#include <vector>

POMVALE_COMPONENT(QRawImageManager, "QRawImageManager", QComponentBase)

void QRawImageManager::Init() {
    _spritePool.clear();
    engine::Ref<QRawImageManager> self(this);
    _updatePerSecHdl = &QTimerManager::ScheduleTimedCallback(SceneObject(), 1.0f, [self] {
        if (auto* manager = self.Get()) return manager->SecondsUpdate();
        return false;
    });
}

std::shared_ptr<const engine::Sprite> QRawImageManager::GetSprite(std::string_view bundleName, std::string_view imageName,
                                                                  bool isJpg, bool isReadable, glm::vec4 border) {
    // PutSprite needs exactly this joined string: bundle "pics" and image "bg" give "picsbg".
    std::string key = std::string(bundleName) + std::string(imageName);
    if (auto found = _spritePool.find(key); found != _spritePool.end()) {
        found->second.refCount += 1;
        // A take during the idle countdown restores the full delay. On a hit, isReadable and
        // border go unused: the values of the first take stand.
        found->second.countDown = delayTime;
        return found->second.sprite;
    }
    auto texture = LoadRawTexture(bundleName, imageName, isJpg, isReadable);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->Name();
    sprite->texture = texture;
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->pivot = {0.5f, 0.5f};
    // One pixel to a canvas unit: the canvas is 1080 x 1920 units, so pictures keep their size.
    sprite->pixelsPerUnit = 1.0f;
    sprite->border = border;
    SpriteItem item;
    item.sprite = sprite;
    item.refCount = 1;
    item.countDown = delayTime;
    item.spriteName = texture->Name();
    item.bundleName = std::string(bundleName);
    _spritePool.emplace(std::move(key), std::move(item));
    return sprite;
}

std::shared_ptr<engine::Texture> QRawImageManager::LoadRawTexture(std::string_view bundleName, std::string_view assetName,
                                                                  bool isJpg, bool isReadable) {
    (void)isJpg;  // the decoder tells JPEG from PNG by their bytes; textures are RGBA either way
    auto* resources = QNewResourceManager::Instance();
    if (!resources) return nullptr;
    auto bytes = resources->LoadFromAssetBundle<engine::TextAsset>(bundleName, std::string(assetName) + ".bytes");
    if (!bytes) return nullptr;
    engine::Image image = engine::Image::Decode(bytes->Bytes(), bytes->Size());
    if (image.width <= 0 || image.height <= 0) return nullptr;
    // Counts successful decodes only; pool hits and failures leave it unchanged.
    ++_decodeCount;
    return engine::Texture::Create(std::move(image), std::string(assetName), isReadable);
}

void QRawImageManager::PutSprite(std::string_view key) {
    // countDown needs no reset here: the sweep skips entries in use, so it still holds the
    // delayTime set by the latest take.
    if (auto found = _spritePool.find(key); found != _spritePool.end()) found->second.refCount -= 1;
}

bool QRawImageManager::SecondsUpdate() {
    std::vector<std::string> expired;
    for (auto& [key, item] : _spritePool) {
        if (item.refCount > 0) continue;
        // Starting from 5, an idle entry goes 4, 3, 2, 1, 0 over five sweeps and expires on the
        // fifth.
        item.countDown -= 1;
        if (item.countDown <= 0) expired.push_back(key);
    }
    // Erasing inside the loop above would invalidate its iterator, so the keys are gathered first.
    for (const std::string& key : expired) {
        auto found = _spritePool.find(key);
        // Moved out beforehand, as erasing destroys the entry that owns the name.
        std::string bundleName = std::move(found->second.bundleName);
        // An image still showing the sprite keeps its share of the texture; the pool lets go.
        _spritePool.erase(found);
        // Forced, so the bundle closes at once whatever its reference count; another picture in
        // the same bundle would lose it too.
        if (auto* resources = QNewResourceManager::Existing()) resources->UnloadAssetBundle(bundleName, true);
    }
    return false;
}

std::string QRawImageManager::DumpInfo() const {
    std::string text = "\n";
    for (const auto& [key, item] : _spritePool) text += key + " " + item.ToString() + "\n";
    return text;
}
