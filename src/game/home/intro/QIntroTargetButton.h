#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/Button.h"
#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"

// Marks the button that a tutorial step lets touches through to, and reports its click to the
// running step. It takes the button's click over from its first frame (with addClick) and runs the
// button's own click before or after the report; Recover gives it back.
class QIntroTargetButton : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QIntroTargetButton>& c) {
        c.Field("afterButtonClick", &QIntroTargetButton::afterButtonClick);
        c.Field("addClick", &QIntroTargetButton::addClick);
        c.Field("bindIntroSteps", &QIntroTargetButton::bindIntroSteps);
    }

    // The button's own click runs first, then the report; otherwise the report comes first.
    bool afterButtonClick = true;
    // Takes over the button's click when it starts.
    bool addClick = true;
    std::vector<std::string> bindIntroSteps;
    // The button's own click, taken over; none until then and after Recover.
    std::optional<engine::Button::Click> oldBtnClick;

    void OnClick();
    // Gives the button its own click back.
    void Recover();

protected:
    void Start() override;

private:
    // Sends IntroTargetClicked when the running step is one of this button's.
    void ReportClick();
    void RunOldClick();

    base::Connection _connection;
};
