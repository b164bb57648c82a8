#pragma once

#include "game/core/base/Singleton.h"

namespace engine {
class Camera;
}

// Sits on the camera that draws the UI: board input, puzzle drags and screen captures convert
// between screen and world through it, and blasts shake it with its clip "ground_zp".
class QUICamera : public Singleton<QUICamera> {
public:
    // The camera of this object; null when the object has none.
    engine::Camera* UICamera() const;
};

namespace CommonUtils {
// A height in screen pixels in canvas units under the UI camera; the height itself while there
// is no UI camera yet.
float TransformPxHeightToCanvasHeight(float height);
}  // namespace CommonUtils
