#pragma once

#include "game/core/base/QComponentBase.h"
#include "game/ui/localization/QLocalizationManager.h"

#include <string>

namespace engine {
class UiImage;
template <typename T>
class ClassBuilder;
}  // namespace engine

// An image that shows a per-language sprite: imageName + "_" + the code from that language's
// bundle, or the English one when the language has none.
class QLocalizationImage : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QLocalizationImage>& c);

    // Puts the sprite of language code on the image; the image stays as it was without one.
    void Apply(const std::string& code);

    std::string imageName;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::UiImage> _image;
    QLocalizationManager::CallbackId _callback = 0;
};
