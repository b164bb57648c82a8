/*
 * Decides whether a tutorial step may run and carries it through its run. Prepare resets the flags
 * and gets the overlay, Execute announces the allowed board actions and hands the step to the
 * overlay, CanFinish filters taps, and Finish ends the step. Prepare has to come before Execute,
 * because it fills the overlay reference that Execute uses, and CanFinish refuses taps until
 * Execute has run. The remaining functions read the template's values and work out which board
 * cell the hand points at.
 */
#include "game/home/intro/QIntroBase.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/Text.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/gametools/GameRulesContext.h"
#include "game/home/intro/QIntroDialog.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/ui/dialogs/QGameDialogBase.h"
#include "game/ui/dialogs/QUIManager.h"

namespace engine {

void FieldCodec<IntroArea>::Read(const nlohmann::ordered_json& json, IntroArea& value,
                                 InstantiateContext& ctx) {
    if (!json.is_array() || json.size() != 4 ||
        !std::all_of(json.begin(), json.end(), [](const auto& n) { return n.is_number(); })) {
        // After the report the area is left as it was; no part of a malformed array is taken over.
        ctx.Problem("a board area is [x, y, width, height]");
        return;
    }
    value = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()};
}

void FieldCodec<IntroArea>::Write(const IntroArea& value, nlohmann::ordered_json& json, InstantiateContext&) {
    json = nlohmann::ordered_json::array({value.x, value.y, value.width, value.height});
}

namespace introjson {
// These two keep operations on the json type out of the header, whose codec for optional values
// only passes references on.
bool IsNull(const nlohmann::ordered_json& json) { return json.is_null(); }
void WriteNull(nlohmann::ordered_json& json) { json = nullptr; }
}  // namespace introjson

}  // namespace engine

void QIntroBase::Describe(engine::ClassBuilder<QIntroBase>& c) {
    c.Field("stepName", &QIntroBase::stepName);
    c.Field("msgTID", &QIntroBase::msgTID);
    c.Field("allowSkip", &QIntroBase::allowSkip);
    c.Field("introDialogPosition", &QIntroBase::introDialogPosition);
    c.Field("isOnMapboard", &QIntroBase::isOnMapboard);
    c.Field("tapContinue", &QIntroBase::tapContinue);
    c.Field("maskDisable", &QIntroBase::maskDisable);
    c.Field("touchEqualHighLight", &QIntroBase::touchEqualHighLight);
    c.Field("showHand", &QIntroBase::showHand);
    c.Field("handOffset", &QIntroBase::handOffset);
    c.Field("rotationAngle", &QIntroBase::rotationAngle);
    c.Field("handAnim", &QIntroBase::handAnim);
    c.Field("triggerType", &QIntroBase::triggerType);
    c.Field("triggerParam", &QIntroBase::triggerParam);
    c.Field("handCellCoordinate", &QIntroBase::handCellCoordinate);
    c.Field("clickableCoords", &QIntroBase::clickableCoords);
    c.Field("inClickableCoords", &QIntroBase::inClickableCoords);
    c.Field("blockAfterOperation", &QIntroBase::blockAfterOperation);
    c.Field("forceRecord", &QIntroBase::forceRecord);
    c.Field("repeatWhenLevelFail", &QIntroBase::repeatWhenLevelFail);
    c.Field("enterLevelWhenFinished", &QIntroBase::enterLevelWhenFinished);
    c.Field("allowDrag", &QIntroBase::allowDrag);
    c.Field("allowTap", &QIntroBase::allowTap);
    c.Field("allowDoubleTap", &QIntroBase::allowDoubleTap);
    c.Field("allowSlide", &QIntroBase::allowSlide);
    c.Field("delayExecuteTime", &QIntroBase::delayExecuteTime);
    c.Field("topDialogName", &QIntroBase::topDialogName);
    c.Field("topDialogParam", &QIntroBase::topDialogParam);
    c.Field("level", &QIntroBase::level);
    c.Field("boosterOwned", &QIntroBase::boosterOwned);
    c.Field("existDialog", &QIntroBase::existDialog);
    c.Field("chestLevel", &QIntroBase::chestLevel);
    c.Field("noBackgroundId", &QIntroBase::noBackgroundId);
}

namespace {

// Two absent texts are equal; an absent and an empty one are not.
bool SameText(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return !a && !b;
    return base::EqualsIgnoreCase(*a, *b);
}

}  // namespace

// Type and parameter have to match, both without regard to case; then every precondition that is
// set must hold, and the first that fails answers false. A step whose triggerParam is absent does
// not answer a trigger whose parameter is an empty text.
bool QIntroBase::CanExecute(const QIntroTrigger& trigger, bool ignorePrecondition) {
    // The template stores the type as text, so the enum value is compared by its name. An absent
    // triggerType matches no trigger.
    if (!SameText(std::string(base::EnumName(trigger.type)), triggerType)) return false;
    if (!SameText(trigger.param, triggerParam)) return false;
    if (ignorePrecondition) return true;
    QUIManager* dialogs = QUIManager::Existing();
    if (!topDialogName.empty()) {
        QGameDialogBase* top = dialogs ? dialogs->GetTop() : nullptr;
        if (!top || top->dialogName() != topDialogName) return false;
        // topDialogParam counts only together with topDialogName; set alone, it is not tested.
        if (!topDialogParam.empty() && top->dialogParam() != topDialogParam) return false;
    }
    QUserData* player = gamerules::Player();
    if (level > 0 && (!player || player->GetLevel() != level)) return false;
    if (!boosterOwned.empty()) {
        if (!player) return false;
        const QM3UserData& m3 = player->m3UserData();
        // The counts for both values of the flag are added, so one booster in either is enough.
        if (m3.GetBoosterCount(boosterOwned, false) + m3.GetBoosterCount(boosterOwned, true) <= 0)
            return false;
    }
    if (!existDialog.empty() && !(dialogs && dialogs->FindDialogByName(existDialog))) return false;
    // Holds only while the chest is unclaimed: with chestLevel 5, a claimed level of 4 passes and
    // 5 does not.
    if (chestLevel > 0 && (!player || player->levelChestData().claimedLevel() >= chestLevel)) return false;
    if (noBackgroundId > 0 && (!player || player->collectionData().IsBackgroundCollected(noBackgroundId)))
        return false;
    return true;
}

void QIntroBase::Execute() {
    QUIManager* dialogs = QUIManager::Existing();
    // Dialogs are cleared only by a first step bound to the home dialog, and not while the login
    // dialog is found.
    if (isFirstStep && topDialogName == "Main_Home_Dialog" && dialogs &&
        !dialogs->FindDialogByName("Main_Login_Dialog"))
        dialogs->ClearDialogsTillLevel(1);
    // One bit per gesture: drag and tap alone give 1 + 2 = 3, all four give 15.
    SendActionAllowed((allowDrag ? 1u : 0u) | (allowTap ? 2u : 0u) | (allowDoubleTap ? 4u : 0u) |
                      (allowSlide ? 8u : 0u));
    if (QIntroDialog* overlay = _introDialog.Get()) overlay->Init(*this);
    _executed = true;
}

void QIntroBase::SendActionAllowed(std::uint32_t mask) {
    QEventManager* bus = QEventManager::Instance();
    // Without an event manager the request is dropped; nothing is kept for sending later.
    if (!bus) return;
    auto event = GameEvents::EraseSetActionAllowed::Create();
    event->mask = mask;
    bus->Send(std::move(event));
}

QIntroDialog* QIntroBase::IntroDialog() const { return _introDialog.Get(); }

void QIntroBase::Prepare() {
    _executed = false;
    _finished = false;
    // The overlay is asked for only while the reference is empty, so a later run of this step
    // reuses it.
    if (!_introDialog) {
        QUIManager* dialogs = QUIManager::Existing();
        _introDialog = engine::Ref<QIntroDialog>(dialogs ? dialogs->CreateIntroDialog() : nullptr);
    }
    if (QIntroDialog* overlay = _introDialog.Get()) overlay->Prepare();
}

// Call this once per tap, since it records the time and may complete the typing. An accepted tap
// starts the half second even if a later test refuses it, while an ignored one does not: after a
// tap at 10.0, one at 10.3 is ignored and one at 10.6 counts.
bool QIntroBase::CanFinish() {
    const float now = static_cast<float>(Owner().GetWorld().GetTime().TimeSinceStart());
    if (now - _lastTapTime < 0.5f) return false;
    _lastTapTime = now;
    if (!_executed) return false;
    // A step that does not wait for a tap to continue may end while its message is still being
    // typed. One that does needs an overlay to ask, and without it the answer is false.
    if (!tapContinue) return true;
    QIntroDialog* overlay = _introDialog.Get();
    // A tap while the message is typed only completes it.
    return overlay && !overlay->TryFinishMsgAnimation();
}

void QIntroBase::Finish(bool maskStay) {
    if (_finished) return;
    // With maskStay the flag stays down, so a later Finish(false) still gets through and closes
    // the overlay. After that, further calls do nothing until Prepare.
    if (!maskStay) _finished = true;
    if (QIntroDialog* overlay = _introDialog.Get()) overlay->IntroStepFinish(maskStay);
}

QCoordinate QIntroBase::GetCellCoordinate() const {
    const QCoordinate own{static_cast<int>(handCellCoordinate.x), static_cast<int>(handCellCoordinate.y)};
    // One coordinate of zero or more is enough to count as set, so (3, -1) is returned as it
    // stands.
    if (handCellCoordinate.x >= 0 || handCellCoordinate.y >= 0) return own;
    std::vector<QCoordinate> cells;
    if (clickableCoords) {
        for (const IntroArea& area : *clickableCoords) {
            if (area.width <= 0) continue;
            for (int i = 0; i < area.width; ++i) {
                for (int j = 0; j < area.height; ++j) {
                    // The area [2, 3, 2, 1] gives the cells (2, 3) and (3, 3). A cell shared by
                    // overlapping areas is listed once.
                    const QCoordinate cell{static_cast<int>(area.x) + i, static_cast<int>(area.y) + j};
                    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
                }
            }
        }
    }
    // PickCoordinate needs at least one cell; with none, the template's own value is returned,
    // (-1, -1) by default.
    if (cells.empty()) return own;
    // The hand has to start where its movement has room: for the cells (2, 3) and (3, 3), MoveLeft
    // starts at (3, 3) and MoveRight at (2, 3). MoveUp starts at the lowest cell of the leftmost
    // column.
    switch (handAnim) {
        case HandAnim::MoveLeft:
            return PickCoordinate(cells, QDirection::RIGHT, QDirection::TOP);
        case HandAnim::MoveUp:
            return PickCoordinate(cells, QDirection::LEFT, QDirection::BOTTOM);
        default:
            return PickCoordinate(cells, QDirection::LEFT, QDirection::TOP);
    }
}

// Chooses the column first and then a row within that column, so the result is one of the given
// cells even when they form no rectangle. From (1, 5), (2, 7) and (2, 3), RIGHT with TOP gives (2,
// 7), and LEFT with TOP gives (1, 5). The list must not be empty, since its first cell is read.
QCoordinate QIntroBase::PickCoordinate(const std::vector<QCoordinate>& cells, QDirection leftOrRight,
                                       QDirection upOrDown) {
    const bool left = leftOrRight == QDirection::LEFT;
    // The start value must lose to every real column: 99 when looking for the smallest, so columns
    // have to stay below it, and -1 when looking for the largest. The row search works the same
    // way.
    int column = left ? 99 : -1;
    for (const QCoordinate& cell : cells) {
        if (left ? cell.x < column : cell.x > column) column = cell.x;
    }
    const bool bottom = upOrDown == QDirection::BOTTOM;
    int row = bottom ? 99 : -1;
    QCoordinate picked = cells.front();
    for (const QCoordinate& cell : cells) {
        if (cell.x != column) continue;
        if (bottom ? cell.y < row : cell.y > row) {
            row = cell.y;
            picked = cell;
        }
    }
    return picked;
}

// Works on the overlay directly: the step's flags, its stored overlay reference and the allowed
// board actions stay as they were.
void QIntroBase::DebugExecute() {
    // Depth first, in tree order, the first object of that name anywhere in the scene.
    std::function<engine::GameObject*(engine::GameObject&, std::string_view)> search =
        [&search](engine::GameObject& object, std::string_view name) -> engine::GameObject* {
        if (object.Name() == name) return &object;
        for (engine::GameObject* child : object.Children())
            if (engine::GameObject* found = search(*child, name)) return found;
        return nullptr;
    };
    engine::GameObject* found = nullptr;
    // All roots are searched for the plain name before the name with "(Clone)" is tried. The inner
    // break leaves only the loop over the roots, so the result is tested again after it.
    for (const char* name : {"Intro_Dialog", "Intro_Dialog(Clone)"}) {
        for (engine::GameObject* root : Owner().GetWorld().Roots())
            if ((found = search(*root, name))) break;
        if (found) break;
    }
    QIntroDialog* overlay = found ? found->GetComponent<QIntroDialog>() : nullptr;
    if (!overlay) return;
    overlay->Prepare();
    overlay->Init(*this);
}

POMVALE_COMPONENT(QIntroBase, "QIntroBase", QComponentBase)
