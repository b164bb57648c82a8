#pragma once

#include "engine/gui/UiImage.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// A background picture on the UI that covers the whole screen whatever its aspect, keeping a
// marked spot (`refPoint`) on the same place of the picture.
class QEraseMapUIBackground : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEraseMapUIBackground>& c) {
        c.Field("refPoint", &QEraseMapUIBackground::refPoint);
    }

    void AdaptImage();
    void FitImage();
    // The image on its own object.
    engine::UiImage* GetImage() const;

    engine::Ref<engine::GameObject> refPoint;

protected:
    void Start() override;
};
