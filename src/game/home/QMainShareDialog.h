#pragma once

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// A share card: a picture and a line of text. Sharing itself has no behaviour in this game.
class QMainShareDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("shareImage", &QMainShareDialog::shareImage);
        c.Field("shareLabel", &QMainShareDialog::shareLabel);
        c.Method("OnShare", &QMainShareDialog::OnShare);
    }

    void Init() {}
    void OnShare() {}

    engine::Ref<engine::UiImage> shareImage;
    engine::Ref<engine::UiText> shareLabel;
};
