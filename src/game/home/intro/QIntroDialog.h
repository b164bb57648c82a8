#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroMask.h"
#include "game/home/intro/QTextTypeWriter.h"

// The one overlay that shows a tutorial step: a dark mask whose holes let touches through only
// where the step allows, a message box whose text is typed out, a pointing hand with a gesture, a
// tap hint and a skip button. The UI manager loads it once and keeps it; steps fetch it as they
// are prepared. What a step points at is found by name among the screens' QIntroHighlight and
// QIntroTargetButton markers at the moment the step is shown.
class QIntroDialog : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QIntroDialog>& c) {
        c.Field("introMask", &QIntroDialog::introMask);
        c.Field("msgWriter", &QIntroDialog::msgWriter);
        c.Field("msgLabel", &QIntroDialog::msgLabel);
        c.Field("tapContinue", &QIntroDialog::tapContinue);
        c.Field("content", &QIntroDialog::content);
        c.Field("handRoot", &QIntroDialog::handRoot);
        c.Field("introAnimation", &QIntroDialog::introAnimation);
        c.Field("skip", &QIntroDialog::skip);
        c.Method("OnClick", &QIntroDialog::OnClick);
        c.Method("OnSkip", &QIntroDialog::OnSkip);
    }

    // The gesture starts this long after the hand appears.
    static constexpr float kGestureDelay = 0.1f;

    engine::Ref<QIntroMask> introMask;
    engine::Ref<QTextTypeWriter> msgWriter;
    engine::Ref<engine::UiText> msgLabel;
    engine::Ref<engine::GameObject> tapContinue;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> handRoot;
    engine::Ref<engine::ClipAnimation> introAnimation;
    engine::Ref<engine::GameObject> skip;

    // Shows the overlay empty, catching every touch.
    void Prepare();
    // Shows a step.
    void Init(QIntroBase& intro);
    // Completes a message being typed and answers true; false when it was already complete.
    bool TryFinishMsgAnimation();
    // The step's board operation is done (maskStay: the overlay stays, empty) or the step ended.
    void IntroStepFinish(bool maskStay);
    // A tap on the overlay: ends a tap-to-continue step (the controller decides).
    void OnClick();
    void OnSkip();

    void SetMsg(const std::string& msg);
    // Puts the message box at (x, y) fractions of the canvas's width and height.
    void SetGuidPosition(glm::vec2 pos);
    void ShowHand(bool showHand, bool onCell, float rotationAngle, glm::vec2 handOffset, glm::vec2 cell,
                  HandAnim handAnim);
    void UpdateHighlightRect(bool isOnMapboard, engine::RectTransform* highlight,
                             const std::optional<std::vector<IntroArea>>& clickableCoords,
                             const std::optional<std::vector<IntroArea>>& inClickableCoords,
                             bool touchEqualHighLight);
    // The UI elements bound to a step: the first active marker below the UI root whose list holds
    // the name (letter case ignored).
    static engine::RectTransform* FindHighlight(const std::string& stepName);
    static engine::RectTransform* FindButton(const std::string& stepName);
    static bool IsElementOfThisStep(const std::vector<std::string>* names, const std::string& stepName);

    bool IsTextTyping() const { return _isTextTyping; }
    // The step shown, or null.
    QIntroBase* CurrentIntro() const;

private:
    engine::GameObject* HandObject() const;

    bool _isTextTyping = false;
    bool _tapContinue = false;
    engine::Ref<QIntroBase> _currentIntro;
    // Counts the hands shown, so that a gesture waiting for its delay plays only on its own hand.
    int _handShow = 0;
};
