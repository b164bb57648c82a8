#include "game/match3/view/QEraseNumberLabel.h"

#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"

namespace QMatch3 {

void QEraseNumberLabel::Awake() {
    QComponentBase::Awake();
    auto* text = Owner().GetComponent<engine::TextRenderer>();
    if (!text) text = &Owner().AddComponent<engine::TextRenderer>();
    text->EditSettings([this](engine::TextSettings& settings) {
        settings.size = size;
        settings.color = color;
        settings.rect = {-box.x / 2.0f, -box.y / 2.0f, box.x / 2.0f, box.y / 2.0f};
        settings.wrap = false;
        settings.bestFit = true;
        settings.minSize = 8;
        settings.maxSize = static_cast<int>(size);
        settings.outline = true;
        settings.outlineColor = outlineColor;
        settings.outlineWidth = outlineWidth;
    });
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseNumberLabel, "QMatch3.QEraseNumberLabel", QComponentBase)
