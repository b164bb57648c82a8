/*
 * Draws a tutorial step over the game: a mask that limits touches, a typed message and a pointing
 * hand. Prepare puts up an emptied overlay, Init fills it from the step, and IntroStepFinish
 * either empties it again or hides it and lets go of the step. UI targets are found through marker
 * components that list the step names they belong to. Clicks on the overlay do not end the step
 * here; they are sent on as events.
 */
#include "game/home/intro/QIntroDialog.h"

#include "base/Text.h"
#include "engine/scene/Transform.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/home/intro/QIntroHighlight.h"
#include "game/home/intro/QIntroTargetButton.h"
#include "game/levelflow/QEraseManager.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/localization/QLocalizeLabel.h"

namespace {

std::string Translate(std::string_view key) {
    QLocalizationManager* texts = QLocalizationManager::Existing();
    // Without a localization manager the key itself is shown.
    return texts ? texts->Translate(key) : std::string(key);
}

std::vector<glm::vec4> Areas(const std::vector<IntroArea>& areas) {
    std::vector<glm::vec4> out;
    out.reserve(areas.size());
    for (const IntroArea& area : areas) out.emplace_back(area.x, area.y, area.width, area.height);
    return out;
}

const char* GestureClip(HandAnim anim) {
    switch (anim) {
        case HandAnim::Tap:
            return "hand_tap";
        case HandAnim::DoubleTap:
            return "hand_double_tap";
        case HandAnim::MoveLeft:
            return "hand_move_left";
        case HandAnim::MoveRight:
            return "hand_move_right";
        case HandAnim::MoveUp:
            return "hand_move_up";
        case HandAnim::MoveDown:
            return "hand_move_down";
        case HandAnim::Default:
            break;
    }
    // Default has no gesture clip; on null, ShowHand leaves the hand playing "hand_default".
    return nullptr;
}

// The UI manager's tree when there is one, else the canvas.
engine::GameObject* SearchRoot() {
    if (QUIManager* ui = QUIManager::Existing()) return &ui->Owner();
    QGameRuntime* runtime = QGameRuntime::Existing();
    engine::RectTransform* canvas = runtime ? runtime->Canvas() : nullptr;
    return canvas ? &canvas->Owner() : nullptr;
}

// Returns the element of the first active and enabled marker that lists the step, or null if there
// is none. Markers that are inactive at the time of the call are passed over, so a target has to
// be on screen when Init runs.
template <typename Marker>
engine::RectTransform* FindBound(const std::string& stepName) {
    engine::GameObject* root = SearchRoot();
    if (!root) return nullptr;
    for (Marker* marker : root->GetComponentsInChildren<Marker>()) {
        if (!marker->IsActiveAndEnabled() ||
            !QIntroDialog::IsElementOfThisStep(&marker->bindIntroSteps, stepName))
            continue;
        return marker->rectTransfrom();
    }
    return nullptr;
}

// Both overloads pass over an empty reference, so callers need no test for parts that are not set.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetActive(const engine::Ref<engine::RectTransform>& element, bool active) {
    if (engine::RectTransform* target = element.Get()) target->Owner().SetActive(active);
}

}  // namespace

QIntroBase* QIntroDialog::CurrentIntro() const { return _currentIntro.Get(); }

engine::GameObject* QIntroDialog::HandObject() const {
    engine::RectTransform* hand = handRoot.Get();
    return hand ? &hand->Owner() : nullptr;
}

// Leaves _currentIntro alone, so IntroStepFinish can use it to empty the overlay while the step
// stays current.
void QIntroDialog::Prepare() {
    Owner().SetActive(true);
    if (QIntroMask* mask = introMask.Get()) {
        // Blocking while both the touchable area and the touchable rectangles are cleared leaves
        // no place that lets a touch through.
        mask->IsBlockTouch = true;
        mask->SetTouchableArea(nullptr);
        mask->SetTouchableWorldRects(std::nullopt);
        mask->SetMaskTransform(nullptr);
        mask->SetHighLightCoordList(std::nullopt);
        mask->SetMaskVisible(false);
        SetActive(mask->highlightBorder, false);
    }
    SetActive(skip, false);
    SetActive(handRoot, false);
    SetActive(content, false);
}

// Prepare has to run first: Init does not itself clear the highlighted cells, touchable rectangles
// or mask transform of an earlier step.
void QIntroDialog::Init(QIntroBase& intro) {
    _currentIntro = engine::Ref<QIntroBase>(&intro);
    _tapContinue = intro.tapContinue;
    // Emptied before the box is shown, so the message of the step before does not appear in it.
    if (engine::UiText* label = msgLabel.Get()) label->SetText({});
    SetActive(content, true);
    QIntroMask* mask = introMask.Get();
    if (mask) mask->SetMaskVisible(true);
    SetActive(skip, intro.allowSkip);

    if (mask) {
        mask->IsBlockTouch = true;
        // Takes back the two settings made above: the mask is neither drawn nor blocks touches.
        if (intro.maskDisable) {
            mask->IsBlockTouch = false;
            mask->SetMaskVisible(false);
        }
        // Has to come before UpdateHighlightRect, which may replace this button with the
        // highlighted element as the touchable area.
        mask->SetTouchableArea(FindButton(intro.stepName));
    }
    engine::RectTransform* highlight = FindHighlight(intro.stepName);
    // For a step that a tap continues, touchEqualHighLight is ignored and the highlight is not
    // made touchable.
    UpdateHighlightRect(intro.isOnMapboard, highlight, intro.clickableCoords, intro.inClickableCoords,
                        intro.touchEqualHighLight && !intro.tapContinue);

    if (intro.msgTID.empty()) {
        SetActive(content, false);
    } else {
        SetGuidPosition(intro.introDialogPosition);
        SetMsg(intro.msgTID);
    }

    // The hand goes to a cell of the clickable areas if there are any. Otherwise a single area in
    // inClickableCoords gives its own x and y, so [4, 2, 3, 1] puts the hand on (4, 2). With
    // several such areas no cell is chosen and the hand is placed by the mask.
    bool onCell = false;
    glm::vec2 cell(-1.0f);
    if (intro.isOnMapboard && intro.HasClickableCells()) {
        const QCoordinate coordinate = intro.GetCellCoordinate();
        cell = glm::vec2(static_cast<float>(coordinate.x), static_cast<float>(coordinate.y));
        onCell = true;
    } else if (intro.showHand && intro.isOnMapboard && intro.inClickableCoords &&
               intro.inClickableCoords->size() == 1) {
        cell = glm::vec2(intro.inClickableCoords->front().x, intro.inClickableCoords->front().y);
        onCell = true;
    }
    // Has to follow UpdateHighlightRect, since a hand that is not on a cell is placed by the
    // mask's rectangle.
    ShowHand(intro.showHand, onCell, intro.rotationAngle, intro.handOffset, cell, intro.handAnim);

    // The border is drawn around a highlighted UI element only, not when a board cell was chosen
    // above.
    if (mask && mask->highlightBorder && !onCell && highlight) SetActive(mask->highlightBorder, true);
}

void QIntroDialog::UpdateHighlightRect(bool isOnMapboard, engine::RectTransform* highlight,
                                       const std::optional<std::vector<IntroArea>>& clickableCoords,
                                       const std::optional<std::vector<IntroArea>>& inClickableCoords,
                                       bool touchEqualHighLight) {
    QIntroMask* mask = introMask.Get();
    if (!mask) return;
    if (isOnMapboard && clickableCoords && !clickableCoords->empty()) {
        // The order matters: the touchable rectangles are read from the mask after these cells are
        // added and before those of inClickableCoords, which are therefore highlighted without
        // taking touches.
        mask->AddHighLightCoord(Areas(*clickableCoords));
        // Only the clickable cells take touches, as they lie now.
        mask->SetTouchableWorldRects(mask->coordRectListList());
    }
    if (isOnMapboard && inClickableCoords && !inClickableCoords->empty())
        mask->AddHighLightCoord(Areas(*inClickableCoords));
    if (highlight) {
        mask->SetMaskTransform(highlight);
        if (touchEqualHighLight) mask->SetTouchableArea(highlight);
    }
}

void QIntroDialog::SetGuidPosition(glm::vec2 pos) {
    engine::RectTransform* box = content.Get();
    QGameRuntime* runtime = QGameRuntime::Existing();
    engine::RectTransform* canvas = runtime ? runtime->Canvas() : nullptr;
    if (!box || !canvas) return;
    const glm::vec2 size = canvas->Rect().size;
    // On a canvas of 1000 by 2000, (0.1, -0.25) becomes (100, -500).
    box->SetAnchoredPosition(glm::vec2(pos.x * size.x, pos.y * size.y));
}

void QIntroDialog::SetMsg(const std::string& msg) {
    // The hint to continue stays hidden until the whole text is there.
    SetActive(tapContinue, false);
    const std::string text = Translate(msg);
    engine::UiText* label = msgLabel.Get();
    // The label's own key would put the untyped text back on a language change.
    if (label && label->Owner().GetComponent<QLocalizeLabel>()) QLocalizeLabel::SetText(*label, "");
    // Raised before the writer is called, so that a callback running inside its SetText can lower
    // it for good.
    _isTextTyping = true;
    QTextTypeWriter* writer = msgWriter.Get();
    if (!writer) {
        // Without a writer the whole text appears at once and counts as typed.
        if (label) label->SetText(text);
        _isTextTyping = false;
        SetActive(tapContinue, _tapContinue);
        return;
    }
    engine::Ref<QIntroDialog> self(this);
    // The callback may come after the dialog is gone, so it goes through the reference. It reads
    // _tapContinue when the typing ends, not when it began.
    writer->SetText(text, [self] {
        QIntroDialog* dialog = self.Get();
        if (!dialog) return;
        dialog->_isTextTyping = false;
        if (dialog->_tapContinue) SetActive(dialog->tapContinue, true);
    });
}

// True means that this call completed the message; the flag is then down, so the next call answers
// false and CanFinish can let the step end.
bool QIntroDialog::TryFinishMsgAnimation() {
    if (!_isTextTyping) return false;
    if (QTextTypeWriter* writer = msgWriter.Get()) writer->showText();
    // Lowered here as well as in the callback, so the result does not depend on showText running
    // that callback.
    _isTextTyping = false;
    if (_tapContinue) SetActive(tapContinue, true);
    return true;
}

void QIntroDialog::IntroStepFinish(bool maskStay) {
    if (maskStay) {
        Prepare();
        return;
    }
    // The mask lets go of the finished step's elements and cells and is left blocking, as the next
    // Prepare also sets it.
    if (QIntroMask* mask = introMask.Get()) {
        mask->SetMaskTransform(nullptr);
        mask->SetTouchableArea(nullptr);
        mask->SetTouchableWorldRects(std::nullopt);
        mask->SetHighLightCoordList(std::nullopt);
        mask->IsBlockTouch = true;
    }
    Owner().SetActive(false);
    _currentIntro = nullptr;
}

void QIntroDialog::OnClick() {
    // Only a step that a tap continues reacts to a click on the overlay. The event is sent even
    // while the message is being typed.
    if (!_currentIntro || !_tapContinue) return;
    GetEventComp().Send(GameEvents::IntroTargetClicked::Create(_currentIntro));
}

void QIntroDialog::OnSkip() {
    QIntroBase* intro = _currentIntro.Get();
    // Tested again here, so a skip does not depend on the button being hidden alone.
    if (!intro || !intro->allowSkip) return;
    GetEventComp().Send(GameEvents::SkipIntro::Create());
}

void QIntroDialog::ShowHand(bool showHand, bool onCell, float rotationAngle, glm::vec2 handOffset,
                            glm::vec2 cell, HandAnim handAnim) {
    engine::GameObject* hand = HandObject();
    if (!hand) return;
    // Every call with a hand takes a new number, even one that hides it. A gesture still waiting
    // from call 4 finds the number 5 after the next call and is not played.
    const int shown = ++_handShow;
    hand->SetActive(showHand);
    if (!showHand) return;
    if (engine::ClipAnimation* clips = introAnimation.Get()) clips->Play("hand_appear");
    engine::RectTransform& handRect = *handRoot.Get();
    if (onCell) {
        // A cell's hand stands upright: a turn left by a button's step would turn its gesture too.
        handRect.GetTransform().SetLocalRotation(0.0f);
        const QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
        // Without a board manager the hand goes to the world origin.
        const glm::vec3 world = manager ? manager->GetWorldPosByCoordinate(cell) : glm::vec3(0.0f);
        // The layout places a UI element from its anchors, so the cell goes in as the element's place.
        const engine::GameObject* parent = handRect.Owner().Parent();
        // The world position is turned into the parent's space; without a parent it is used as it
        // is.
        handRect.SetPlaceInParent(
            glm::vec2(parent ? parent->GetTransform().InverseTransformPoint(world) : world));
    } else {
        handRect.GetTransform().SetLocalRotation(rotationAngle);
        const QIntroMask* mask = introMask.Get();
        const glm::vec2 centre = mask ? mask->MaskRect().Center() : glm::vec2(0.0f);
        // A mask centre of (200, 300) and an offset of (20, -50) put the hand at (220, 250).
        // Without a mask the offset alone counts.
        handRect.SetAnchoredPosition(handOffset + centre);
    }
    engine::ClipAnimation* gestures = hand->GetComponent<engine::ClipAnimation>();
    if (!gestures) return;
    // The hand rests in this clip until the gesture starts after kGestureDelay.
    gestures->Play("hand_default");
    const char* gesture = GestureClip(handAnim);
    if (!gesture) return;
    engine::Ref<QIntroDialog> self(this);
    engine::Ref<engine::ClipAnimation> clips(gestures);
    BehaviourExt::Delay(this, kGestureDelay, [self, clips, gesture, shown] {
        QIntroDialog* dialog = self.Get();
        engine::ClipAnimation* player = clips.Get();
        if (dialog && player && dialog->_handShow == shown) player->Play(gesture);
    });
}

engine::RectTransform* QIntroDialog::FindHighlight(const std::string& stepName) {
    return FindBound<QIntroHighlight>(stepName);
}

engine::RectTransform* QIntroDialog::FindButton(const std::string& stepName) {
    return FindBound<QIntroTargetButton>(stepName);
}

// Case is ignored here, whereas QIntroClickHandler compares step names exactly. A null list
// matches no step.
bool QIntroDialog::IsElementOfThisStep(const std::vector<std::string>* names, const std::string& stepName) {
    if (!names) return false;
    const std::string wanted = base::ToLowerInvariant(stepName);
    for (const std::string& name : *names)
        if (base::ToLowerInvariant(name) == wanted) return true;
    return false;
}

POMVALE_COMPONENT(QIntroDialog, "QIntroDialog", QComponentBase)
