#pragma once

#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/model/QCoordinate.h"

namespace engine {
class SpriteRenderer;
}

namespace QMatch3 {

class QEraseMapBoard;

POMVALE_ENUM(LadderItemType, int, FloorUp = 0, Rope = 1, FloorBottom = 2, Locked = 3)

// One cell of a save-Lily ladder: the rope, and the rungs, the floor at its top or foot, or the lock.
class LadderItem : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<LadderItem>& c) {
        c.Field("rope", &LadderItem::rope);
        c.Field("stick", &LadderItem::stick);
        c.Field("floorUp", &LadderItem::floorUp);
        c.Field("floorBottom", &LadderItem::floorBottom);
        c.Field("locked", &LadderItem::locked);
    }

    engine::Ref<engine::SpriteRenderer> rope;
    engine::Ref<engine::SpriteRenderer> stick;
    engine::Ref<engine::SpriteRenderer> floorUp;
    engine::Ref<engine::SpriteRenderer> floorBottom;
    engine::Ref<engine::SpriteRenderer> locked;

    // Places the piece at the cell and shows the parts of its type; lower rows draw over higher ones.
    void Init(QEraseMapBoard& board, QCoordinate cell, LadderItemType type);
    void Unlock();
    bool IsLocked() const;
    void SetAlpha(float alpha);
    void DoFade(float duration);
    // The renderer's order = order + its order in the template.
    void SetOrder(engine::SpriteRenderer* renderer, int order);
    LadderItemType type() const { return _type; }

private:
    std::vector<engine::SpriteRenderer*> Parts() const;

    std::vector<std::pair<engine::SpriteRenderer*, int>> _initOrder;
    LadderItemType _type = LadderItemType::Rope;
};

}  // namespace QMatch3
