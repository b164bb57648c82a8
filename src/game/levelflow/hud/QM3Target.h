#pragma once

#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/QLvTarget.h"

namespace QMatch3 {

// One level target as a widget: the kind's icon, a number and a check mark for a finished target.
// The level's goal dialogs, the start dialog and the continue offer show targets with it.
class QM3Target : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QM3Target>& c) {
        c.Field("root", &QM3Target::root);
        c.Field("icon", &QM3Target::icon);
        c.Field("num", &QM3Target::num);
        c.Field("check", &QM3Target::check);
    }

    // The remaining count as a plain number.
    void Init(const QTableM3Goal::Entry& goal, int count);
    // The current-of-total form: "4/5", the check mark once the total is reached; a coin target
    // shows only how many were collected.
    void Init(const QTableM3Goal::Entry& goal, int current, int total);

    QLvTarget lvTarget() const { return _lvTarget; }

    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> num;
    engine::Ref<engine::GameObject> check;

protected:
    // The kind, its icon and the icon's scale from the goal row.
    void SetKind(const QTableM3Goal::Entry& goal);

private:
    QLvTarget _lvTarget{};
};

// The HUD's counter of one target: the widget plus the count it shows, which the HUD counts down
// as collected pieces arrive and brings back to the goal's numbers on a re-sync.
class QM3TargetForGameDialog : public QM3Target {
public:
    static void Describe(engine::ClassBuilder<QM3TargetForGameDialog>&) {}

    int displayNum() const { return _displayNum; }
    void SetDisplayNum(int value) { _displayNum = value; }

private:
    int _displayNum = 0;
};

}  // namespace QMatch3
