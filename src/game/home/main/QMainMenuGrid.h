#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/home/main/QMainDialogMenuItem.h"

// The home screen's menu bar: five items in a row, the selected one twice as wide as the others
// with its icon raised and its label shown; a new choice animates the widths over 0.2 s.
class QMainMenuGrid : public QComponentBase {
public:
    static constexpr float kSelectDuration = 0.2f;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("menus", &QMainMenuGrid::menus);
        c.Field("space", &QMainMenuGrid::space);
    }

    void OnSelectMenu(int index, bool immediately);
    // Places the items side by side from the bar's left edge.
    void Init();
    // The bar's width, measured once.
    float GetParentWidth();
    // The width of a normal item; a selected one is twice that.
    float CellWidth();

    std::vector<engine::Ref<QMainDialogMenuItem>> menus;
    int space = 0;
    std::shared_ptr<engine::Tween> menuTween;

protected:
    void Start() override;

private:
    float _width = 0.0f;
};
