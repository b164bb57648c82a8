#include "game/ui/pictures/CommonUtilsPictures.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/gui/UiImage.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/ui/pictures/PictureHeader.h"
#include "game/ui/pictures/QRawImageManager.h"
#include "game/ui/resources/QNewResourceManager.h"

#include <map>

// Pictures from web addresses: the addresses come from players' social profiles, so only http
// and https are fetched (the request refuses every other scheme), the answer is capped in bytes
// and in picture size before decoding, and a later request for an image replaces any earlier
// one still on its way.
namespace {

constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
constexpr int kMaxPictureSide = 2048;
constexpr double kPictureTimeoutSeconds = 15.0;

std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>& WwwSpriteMap() {
    static std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> map;
    return map;
}
// By the image's handle, never its address: a new image at a freed address is another image.
std::map<std::pair<std::uint32_t, std::uint32_t>, int>& ImageMap() {
    static std::map<std::pair<std::uint32_t, std::uint32_t>, int> map;
    return map;
}
int spriteId = 0;

std::pair<std::uint32_t, std::uint32_t> KeyOf(const engine::UiImage& image) {
    const engine::Handle handle = engine::Ref<engine::UiImage>(const_cast<engine::UiImage*>(&image)).GetHandle();
    return {handle.index, handle.generation};
}

bool IsWebAddress(std::string_view address) {
    return base::StartsWithIgnoreCase(address, "http://") || base::StartsWithIgnoreCase(address, "https://");
}

std::shared_ptr<const engine::Sprite> SpriteFromBody(const std::string& body) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
    auto declared = PictureHeaderSize(bytes, body.size());
    if (!declared || declared->first > kMaxPictureSide || declared->second > kMaxPictureSide) return nullptr;
    engine::Image image = engine::Image::Decode(bytes, body.size());
    if (image.width <= 0 || image.height <= 0) return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = engine::Texture::Create(std::move(image), "www");
    sprite->name = "www";
    sprite->rect = {0.0f, 0.0f, static_cast<float>(sprite->texture->Width()), static_cast<float>(sprite->texture->Height())};
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

bool StillWanted(std::pair<std::uint32_t, std::uint32_t> key, int ticket) {
    auto entry = ImageMap().find(key);
    return entry != ImageMap().end() && entry->second == ticket;
}

engine::Routine Download(engine::Ref<engine::UiImage> image, std::pair<std::uint32_t, std::uint32_t> key, int mine,
                         std::string address, bool withCache) {
    engine::WebRequest::Options options;
    options.maxBytes = kMaxPictureBytes;
    options.timeoutSeconds = kPictureTimeoutSeconds;
    auto request = engine::WebRequest::Get(address, options);
    while (!request->IsDone()) co_await engine::WaitNextFrame();
    if (!StillWanted(key, mine)) co_return;  // a later request replaced this one
    ImageMap().erase(key);
    if (!image || !request->Succeeded()) co_return;
    auto sprite = SpriteFromBody(request->Body());
    if (!sprite) co_return;
    if (withCache) WwwSpriteMap()[address] = sprite;
    image->SetOverrideSprite(sprite);
}

}  // namespace

namespace CommonUtils {

void OverrideSpriteByURL(engine::Component& owner, engine::UiImage* image, std::string_view address,
                                      bool withCache) {
    if (image) ImageMap().erase(KeyOf(*image));
    if (address.empty() || !image) return;
    if (withCache) {
        if (auto cached = WwwSpriteMap().find(address); cached != WwwSpriteMap().end()) {
            image->SetOverrideSprite(cached->second);
            return;
        }
    }
    // The request's number is taken now, not when the download starts a frame later, so that a
    // call answered from the cache meanwhile is not overwritten by this older one.
    const auto key = KeyOf(*image);
    const int ticket = ++spriteId;
    ImageMap()[key] = ticket;
    auto* resources = QNewResourceManager::Instance();
    engine::Ref<engine::Component> ownerRef(&owner);
    engine::Ref<engine::UiImage> imageRef(image);
    std::string path(address);
    auto fallBackToWeb = [ownerRef, imageRef, key, ticket, path, withCache](std::shared_ptr<const engine::Sprite> sprite) {
        if (!StillWanted(key, ticket)) return;
        if (sprite) {
            ImageMap().erase(key);
            if (imageRef) imageRef->SetOverrideSprite(std::move(sprite));
            return;
        }
        engine::Component* runner = ownerRef.Get();
        if (!runner || !runner->IsActiveAndEnabled() || !imageRef || !IsWebAddress(path)) {
            ImageMap().erase(key);
            if (!IsWebAddress(path)) base::Log::Warning("picture address refused (only http and https): " + path);
            return;
        }
        runner->StartRoutine(Download(imageRef, key, ticket, path, withCache));
    };
    if (!resources) {
        fallBackToWeb(nullptr);
        return;
    }
    // A look-up among the built-in resources' names; an address never reaches the file system.
    resources->LoadFromResourceAsync<engine::Sprite>(path, std::move(fallBackToWeb));
}

std::shared_ptr<const engine::Sprite> LoadRawSprite(std::string_view bundle, std::string_view asset,
                                                                 bool isJpg, bool isReadable) {
    auto* pictures = QRawImageManager::Instance();
    return pictures ? pictures->GetSprite(bundle, asset, isJpg, isReadable) : nullptr;
}

void UnloadRawSprite(std::string_view key) {
    if (auto* pictures = QRawImageManager::Existing()) pictures->PutSprite(key);
}

void ResetPictureCacheForTests() {
    WwwSpriteMap().clear();
    ImageMap().clear();
    spriteId = 0;
}

}  // namespace CommonUtils
