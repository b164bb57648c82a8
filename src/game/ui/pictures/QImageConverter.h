#pragma once

#include "game/core/base/QComponentBase.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>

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

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::UiImage> _image;
    // Kept for the data's sake: nothing runs it.
    std::function<void()> _convertCallBack;
};
