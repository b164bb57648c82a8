/*
 * Remembers the image in Start and, on destruction, clears it and lowers the pool's user count for
 * imagePath.
 */
#include "game/ui/pictures/QImageConverter.h"

#include "engine/gui/UiImage.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/ui/pictures/QRawImageManager.h"

POMVALE_COMPONENT(QImageConverter, "QImageConverter", QComponentBase)

void QImageConverter::Describe(engine::ClassBuilder<QImageConverter>& c) {
    c.Field("imagePath", &QImageConverter::imagePath);
    c.Field("originalType", &QImageConverter::originalType);
}

void QImageConverter::Start() { _image = SceneObject().GetComponent<engine::UiImage>(); }

void QImageConverter::OnDestroy() {
    if (auto* image = _image.Get()) {
        // Both sprites come off before the give-back, so the image no longer shows the picture
        // once its use is returned.
        image->SetSprite(nullptr);
        image->SetOverrideSprite(nullptr);
        if (auto* pictures = QRawImageManager::Existing()) pictures->PutSprite(imagePath);
    }
    QComponentBase::OnDestroy();
}
