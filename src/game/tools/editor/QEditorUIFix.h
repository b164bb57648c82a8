#pragma once

#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// Holds the two side panels of the editor's play scene (shown during test play, hidden while
// editing); it changes nothing by itself when it starts.
class QEditorUIFix : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QEditorUIFix>& c) {
        c.Field("left", &QEditorUIFix::left).Field("right", &QEditorUIFix::right);
    }
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
};
