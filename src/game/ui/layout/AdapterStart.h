#pragma once

#include "engine/gui/UiImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// How the picture adapters begin: with the image named in the template, else the one on their
// own object, they adapt at once when it already shows a sprite. A raw picture that arrives later
// through a converter is never adapted by them: the converter runs no completion, so the one who
// sets such a picture fits it itself.
struct AdapterStart {
    static bool HasPicture(engine::Component& adapter, engine::Ref<engine::UiImage>& image) {
        if (!image) image = engine::Ref<engine::UiImage>(adapter.Owner().GetComponent<engine::UiImage>());
        return image && image->ActiveSprite() != nullptr;
    }
};

// A phone's screen keeps its size, so an adapter fits once, when it starts. A desktop window can
// be resized or go full screen: an adapter that has fitted fits again when the screen changed.
struct AdapterScreen {
    glm::ivec2 fittedFor{0, 0};  // none yet

    void Fitted() { fittedFor = engine::RenderDevice::ScreenSizeInPixels(); }
    bool Changed() const {
        return fittedFor != glm::ivec2(0, 0) && fittedFor != engine::RenderDevice::ScreenSizeInPixels();
    }
};
