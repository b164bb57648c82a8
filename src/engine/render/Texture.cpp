#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"

namespace engine {

namespace {
RenderDevice* currentDevice = nullptr;
std::uint64_t lastSerial = 0;
}

RenderDevice::RenderDevice() : serial_(++lastSerial) {}

RenderDevice* RenderDevice::Current() { return currentDevice; }

void RenderDevice::SetCurrent(RenderDevice* device) { currentDevice = device; }

std::shared_ptr<Texture> Texture::Create(Image image, std::string name, bool keepCpuCopy) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->device_ = RenderDevice::Current();
    texture->deviceSerial_ = texture->device_ ? texture->device_->Serial() : 0;
    if (texture->device_) texture->deviceHandle_ = texture->device_->CreateTexture(image, texture->name_);
    // Without a device (headless runs) the pixels are all there is, so they are kept.
    texture->keepsCpu_ = keepCpuCopy || !texture->device_ || !texture->device_->HasPixels();
    if (texture->keepsCpu_) texture->cpu_ = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = width;
    texture->height_ = height;
    texture->device_ = RenderDevice::Current();
    texture->deviceSerial_ = texture->device_ ? texture->device_->Serial() : 0;
    if (texture->device_) texture->deviceHandle_ = texture->device_->CreateTargetTexture(width, height);
    texture->target_ = true;
    return texture;
}

bool Texture::OnCurrentDevice() const {
    // The current device is alive; the one the texture was made on may not be, so only its
    // address and serial are compared, never followed.
    const RenderDevice* current = RenderDevice::Current();
    return current && current == device_ && current->Serial() == deviceSerial_;
}

Texture::~Texture() {
    if (deviceHandle_ && OnCurrentDevice()) device_->DestroyTexture(deviceHandle_);
}

void Texture::Update(Image image) {
    if (!target_ && !OnCurrentDevice()) {
        // Made without a device or on one that is gone (its handle went with it): start again on
        // the current one.
        device_ = RenderDevice::Current();
        deviceSerial_ = device_ ? device_->Serial() : 0;
        deviceHandle_ = device_ ? device_->CreateTexture(image, name_) : nullptr;
    } else if (device_ && deviceHandle_ && !target_ && (image.width != width_ || image.height != height_)) {
        device_->DestroyTexture(deviceHandle_);
        deviceHandle_ = device_->CreateTexture(image, name_);
    } else if (device_ && deviceHandle_ && !target_) {
        device_->UpdateTexture(deviceHandle_, image);
    }
    width_ = image.width;
    height_ = image.height;
    if (keepsCpu_ || target_) cpu_ = std::move(image);
}

}  // namespace engine
