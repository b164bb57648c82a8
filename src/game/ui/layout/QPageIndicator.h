#pragma once

#include <vector>

#include "engine/gui/SpriteName.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// A row of dots under a paging view: one per page, the current one lit.
class QPageIndicator : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QPageIndicator>& c) {
        c.Field("icon", &QPageIndicator::_icon);
        c.Field("enableSprite", &QPageIndicator::_enableSprite);
        c.Field("disableSprite", &QPageIndicator::_disableSprite);
    }

    int count() const { return _count; }
    // Shows that many dots, reusing and creating copies of the first as needed.
    void SetCount(int count);
    int index() const { return _index; }
    // Lights the dot of that page; the owner keeps it within 0 .. count - 1.
    void SetIndex(int index);
    const std::vector<engine::Ref<engine::UiImage>>& Dots() const { return _iconList; }

    engine::Ref<engine::UiImage> _icon;
    engine::SpriteName _enableSprite;
    engine::SpriteName _disableSprite;

protected:
    void Awake() override;

private:
    void Show(int index, const engine::SpriteName& sprite);

    int _count = 0;
    int _index = 0;
    std::vector<engine::Ref<engine::UiImage>> _iconList;
};
