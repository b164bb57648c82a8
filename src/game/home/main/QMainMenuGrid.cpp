/*
 * Lays out the home menu bar and animates it when another item is chosen. Start gives the items
 * their first look without a tween, then Init sets them in a row, reading the width each item has
 * at that moment. OnSelectMenu starts tweens for labels, icons and widths; a width step calls Init
 * again, so the neighbours slide along while an item grows or shrinks. The widths come from one
 * cell size, which assumes five items and four gaps.
 */
#include "game/home/main/QMainMenuGrid.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

// Zero-based, so the third item of the row starts out selected.
constexpr int kSelectedAtStart = 2;
constexpr float kIconScaleSelected = 1.2f;
constexpr float kIconYSelected = 90.0f;
constexpr float kIconYNormal = 40.0f;

engine::RectTransform* RectOf(QMainDialogMenuItem& item) { return &engine::RectTransform::Of(item.Owner()); }

void SetLabelAlpha(QMainDialogMenuItem& item, float alpha) {
    if (engine::UiText* label = item.menuLabel.Get()) {
        engine::Color color = label->GetColor();
        color.a = alpha;
        label->SetColor(color);
    }
}

void SetLook(QMainDialogMenuItem& item, bool selected, float width) {
    if (engine::RectTransform* icon = item.menuIcon.Get()) {
        icon->GetTransform().SetLocalScale(selected ? kIconScaleSelected : 1.0f);
        icon->SetAnchoredPosition({icon->AnchoredPosition().x, selected ? kIconYSelected : kIconYNormal});
    }
    SetLabelAlpha(item, selected ? 1.0f : 0.0f);
    engine::RectTransform* rect = RectOf(item);
    rect->SetSize({width, rect->Size().y});
}

}  // namespace

void QMainMenuGrid::Start() {
    QUIManager* manager = QUIManager::Existing();
    engine::RectTransform* root = manager ? manager->RootRect() : nullptr;
    const float screenWidth = root ? root->Rect().size.x : GetParentWidth();
    // Four single cells and one double cell make six, beside four gaps. With a width of 1080 and a
    // space of 12, a cell is (1080 - 48) / 6 = 172 and the selected item 344; 4 * 172 + 344 + 48
    // fills the 1080 again.
    const float cell = (screenWidth - 4.0f * static_cast<float>(space)) / 6.0f;
    for (std::size_t i = 0; i < menus.size(); ++i) {
        if (QMainDialogMenuItem* item = menus[i].Get())
            SetLook(*item, static_cast<int>(i) == kSelectedAtStart,
                    static_cast<int>(i) == kSelectedAtStart ? 2.0f * cell : cell);
    }
    // Must follow the loop, since Init places the items by the sizes set there.
    Init();
}

float QMainMenuGrid::GetParentWidth() {
    if (_width > 0.0f) return _width;
    engine::GameObject* parent = Owner().Parent();
    if (!parent) return 0.0f;
    const float width = engine::RectTransform::Of(*parent).Rect().size.x;
    // A zero width is not kept, so a call made before the parent has a size is measured again
    // later. Once a positive width is stored, later size changes go unread.
    if (width > 0.0f) _width = width;
    return width;
}

float QMainMenuGrid::CellWidth() { return (GetParentWidth() - 4.0f * static_cast<float>(space)) / 6.0f; }

void QMainMenuGrid::Init() {
    float x = -GetParentWidth() / 2.0f;
    for (const engine::Ref<QMainDialogMenuItem>& entry : menus) {
        QMainDialogMenuItem* item = entry.Get();
        if (!item) continue;
        engine::RectTransform* rect = RectOf(*item);
        const float width = rect->Size().x;
        // Here x is the item's left edge, so half its width is added. In a 1080 bar the first edge
        // is -540 and an item 172 wide lands at -454; with a space of 12 the next edge is -356.
        rect->SetAnchoredPosition({x + width / 2.0f, 0.0f});
        x += width + static_cast<float>(space);
    }
}

void QMainMenuGrid::OnSelectMenu(int index, bool immediately) {
    if (menuTween) menuTween->Kill();
    menuTween.reset();
    const float d = immediately ? 0.0f : kSelectDuration;
    engine::Ref<QMainMenuGrid> self(this);
    for (std::size_t i = 0; i < menus.size(); ++i) {
        QMainDialogMenuItem* item = menus[i].Get();
        if (!item) continue;
        const bool selected = static_cast<int>(i) == index;
        if (engine::UiText* label = item->menuLabel.Get())
            engine::TweenManager::Instance().KillByTarget(label->Owner());
        if (engine::UiText* label = item->menuLabel.Get()) {
            engine::Ref<engine::UiText> ref(label);
            // The chosen label fades in over the full 0.2 s, while the others fade out in a
            // quarter of that, 0.05 s.
            engine::Tweens::ToFloat([ref] { return ref ? ref->GetColor().a : 0.0f; },
                                    [ref](const float& alpha) {
                                        if (!ref) return;
                                        engine::Color color = ref->GetColor();
                                        color.a = alpha;
                                        ref->SetColor(color);
                                    },
                                    selected ? 1.0f : 0.0f, selected ? d : d * 0.25f)
                ->SetTarget(label->Owner());
        }
        if (engine::RectTransform* icon = item->menuIcon.Get()) {
            engine::TweenManager::Instance().KillByTarget(icon->Owner());
            engine::Ref<engine::RectTransform> ref(icon);
            engine::Tweens::ToFloat([ref] { return ref ? ref->AnchoredPosition().y : 0.0f; },
                                    [ref](const float& y) {
                                        if (ref) ref->SetAnchoredPosition({ref->AnchoredPosition().x, y});
                                    },
                                    selected ? kIconYSelected : kIconYNormal, d)
                ->SetTarget(icon->Owner());
            engine::Tweens::Scale(icon->GetTransform(), selected ? kIconScaleSelected : 1.0f, d);
        }
        if (engine::GameObject* light = item->highLight.Get()) light->SetActive(selected);
        engine::RectTransform* rect = RectOf(*item);
        const float before = rect->Size().x;
        engine::Ref<QMainDialogMenuItem> itemRef(item);
        // The goal is worked out anew on each step from the current cell. Halfway from 172 to 344
        // an item is 258 wide, and one shrinking from 344 to 172 is 258 too, so the row keeps its
        // total width.
        auto step = [self, itemRef, before, selected](float t) {
            if (!self || !itemRef) return;
            const float cell = self->CellWidth();
            const float goal = selected ? 2.0f * cell : cell;
            engine::RectTransform* own = &engine::RectTransform::Of(itemRef->Owner());
            own->SetSize({before + (goal - before) * t, own->Size().y});
            self->Init();
        };
        auto widths = engine::Tweens::Value(0.0f, 1.0f, d, step);
        widths->OnComplete([step] { step(1.0f); });
        widths->SetTarget(Owner());
        menuTween = widths;
    }
}

POMVALE_COMPONENT(QMainMenuGrid, "QMainMenuGrid", QComponentBase)
