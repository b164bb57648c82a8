#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>

#include "game/core/base/QComponentBase.h"

namespace engine {
class UiImage;
template <typename T>
class ClassBuilder;
}  // namespace engine

// Gives the raw picture of its image back to the picture cache when the image goes. Whoever puts
// the picture on the image takes it under imagePath first.
class QImageConverter : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QImageConverter>& c);

    std::string imagePath;
    int originalType = 0;
    glm::vec4 originalBorder{0.0f};

    // What to run once a picture is on the image. Kept for whoever sets the picture: the
    // converter itself runs nothing.
    void SetConvertCallBack(std::function<void()> callback) { _convertCallBack = std::move(callback); }
    const std::function<void()>& ConvertCallBack() const { return _convertCallBack; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::UiImage> _image;
    std::function<void()> _convertCallBack;
};
