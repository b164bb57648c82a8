/*
 * Remembers the world sprite's renderer in Start and, on destruction, empties it and lowers the
 * pool's user count for imagePath.
 */
#include "game/ui/pictures/QSpriteRenderConverter.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/ui/pictures/QRawImageManager.h"

POMVALE_COMPONENT(QSpriteRenderConverter, "QSpriteRenderConverter", QComponentBase)

void QSpriteRenderConverter::Describe(engine::ClassBuilder<QSpriteRenderConverter>& c) {
    c.Field("imagePath", &QSpriteRenderConverter::imagePath);
}

void QSpriteRenderConverter::Start() { _spriteRenderer = SceneObject().GetComponent<engine::SpriteRenderer>(); }

void QSpriteRenderConverter::OnDestroy() {
    if (auto* renderer = _spriteRenderer.Get()) {
        // The renderer lets go of the sprite before the use is returned, so it no longer draws a
        // picture it has given back.
        renderer->SetSprite(nullptr);
        if (auto* pictures = QRawImageManager::Existing()) pictures->PutSprite(imagePath);
    }
    QComponentBase::OnDestroy();
}
