/*
 * Assembles one ladder cell from up to five optional sprite parts and manages their draw order and
 * transparency. Init places the cell, switches the parts by type and passes them through SetOrder.
 * The lock state lives in the lock sprite's active flag, so Unlock changes what IsLocked returns
 * while type() stays Locked.
 */
#include "game/match3/view/LadderItem.h"

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/match3/view/QEraseMapBoard.h"

namespace QMatch3 {

std::vector<engine::SpriteRenderer*> LadderItem::Parts() const {
    return {rope.Get(), stick.Get(), floorUp.Get(), floorBottom.Get(), locked.Get()};
}

void LadderItem::Init(QEraseMapBoard& board, QCoordinate cell, LadderItemType type) {
    _type = type;
    GetTransform().SetLocalPosition(glm::vec3(board.Coordinate2Pos(cell), 0.0f));
    auto show = [](const engine::Ref<engine::SpriteRenderer>& part, bool shown) {
        if (part) part->Owner().SetActive(shown);
    };
    show(rope, true);
    show(stick, type != LadderItemType::FloorUp);
    show(floorUp, type == LadderItemType::FloorUp);
    show(floorBottom, type == LadderItemType::FloorBottom);
    show(locked, type == LadderItemType::Locked);
    // Ten orders per row leave room for the parts' own template orders: row 2 gives 980, so a part
    // with template order 3 draws at 983.
    for (engine::SpriteRenderer* part : Parts()) SetOrder(part, 1000 - 10 * cell.y);
}

void LadderItem::Unlock() {
    if (locked) locked->Owner().SetActive(false);
}

bool LadderItem::IsLocked() const { return locked && locked->Owner().ActiveSelf(); }

void LadderItem::SetAlpha(float alpha) {
    // The rope's tint goes to every part and replaces any tint of their own, whereas DoFade starts
    // from the colour of the part itself.
    engine::Color color = rope ? rope->GetColor() : engine::Color{};
    color.a = alpha;
    for (engine::SpriteRenderer* part : Parts())
        if (part) part->SetColor(color);
}

void LadderItem::DoFade(float duration) {
    for (engine::SpriteRenderer* part : Parts()) {
        if (!part) continue;
        engine::Color end = part->GetColor();
        end.a = 0.0f;
        engine::Ref<engine::SpriteRenderer> ref(part);
        engine::Tweens::ToColor([ref] { return ref ? ref->GetColor() : engine::Color{}; },
                                [ref](const engine::Color& c) {
                                    if (ref) ref->SetColor(c);
                                },
                                end, duration)
            ->SetTarget(part->Owner());
    }
}

void LadderItem::SetOrder(engine::SpriteRenderer* renderer, int order) {
    if (!renderer) return;
    int initial = renderer->SortingOrder();
    bool known = false;
    // The order from the first call is kept, because later the renderer holds the sum written
    // below. Without it, a second Init at row 2 would turn 983 into 1963.
    for (const auto& entry : _initOrder) {
        if (entry.first == renderer) {
            initial = entry.second;
            known = true;
        }
    }
    if (!known) _initOrder.emplace_back(renderer, initial);
    renderer->SetSortingOrder(order + initial);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::LadderItem, "QMatch3.LadderItem", QComponentBase)
