/*
 * Runs the in-level HUD: moves or time left, goal counters, gems, the booster bar and the mask
 * around the board. Init takes the runtime from the controller, follows its move changes, then
 * builds the counters and, one time, the booster buttons. Goal events reach the listeners set in
 * Start and change the shown counters, not the goal in _runtime, from which SyncTargetDisplay can
 * correct a counter that has drifted. Gem flights add to the total at launch and to the label on
 * landing. UpdateNewLevel needs the runtime, so a successful Init has to come first.
 */
#include "game/levelflow/hud/QEraseGameDialog.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/BoardProgressEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/gametools/QGameTools.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/intro/QIntroMask.h"
#include "game/home/story/QStoryHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/levelflow/dialogs/QGameConfirmDialog.h"
#include "game/levelflow/dialogs/QGameSettingDialog.h"
#include "game/levelflow/hud/UiPlacement.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/rules/QTargetHelper.h"
#include "game/match3/view/QEraseMapBoard.h"
#include "game/platform/AdManager.h"
#include "game/platform/QPlatformUtils.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizationManager.h"

// --- Booster highlights in templates ---

namespace engine {

// Anything but an object is reported and leaves the value untouched. Inside an object the reading
// is lenient: a missing or non-string id stays empty, and steps that are not strings are dropped
// without a report.
void FieldCodec<QMatch3::BoosterHighlightCfg>::Read(const nlohmann::ordered_json& json,
                                                    QMatch3::BoosterHighlightCfg& value,
                                                    InstantiateContext& ctx) {
    if (!json.is_object()) {
        ctx.Problem("a booster highlight is {boosterId, introSteps}");
        return;
    }
    // Collected in a fresh object and moved over at the end, so steps the value held before do not
    // mix with the ones read.
    QMatch3::BoosterHighlightCfg read;
    if (auto id = json.find("boosterId"); id != json.end() && id->is_string())
        read.boosterId = id->get<std::string>();
    if (auto steps = json.find("introSteps"); steps != json.end() && steps->is_array())
        for (const auto& step : *steps)
            if (step.is_string()) read.introSteps.push_back(step.get<std::string>());
    value = std::move(read);
}

// Uses the same two keys that Read looks up, so a written highlight reads back equal. Both are
// written even when empty.
void FieldCodec<QMatch3::BoosterHighlightCfg>::Write(const QMatch3::BoosterHighlightCfg& value,
                                                     nlohmann::ordered_json& json, InstantiateContext&) {
    json = nlohmann::ordered_json::object();
    json["boosterId"] = value.boosterId;
    json["introSteps"] = value.introSteps;
}

}  // namespace engine

namespace QMatch3 {

namespace {

QEraseMapBoard* BoardOf(const QEraseMapController* controller) {
    return controller ? controller->eraseMapBoard() : nullptr;
}

// Without a manager this counts as ordinary play, not as a run from the editor.
bool IsEditorPlay() {
    const QEraseManager* manager = QEraseManager::Instance();
    return manager && manager->isEditor;
}

// Falls back to the key itself, so a label shows its text id rather than nothing when there is no
// localization manager.
std::string Translate(std::string_view key) {
    QLocalizationManager* texts = QLocalizationManager::Instance();
    return texts ? texts->Translate(key) : std::string(key);
}

}  // namespace

// --- Set-up and life ---

void QEraseGameDialog::Awake() {
    QGameDialogBase::Awake();
    // The level controller announces this dialog itself once the start animation has ended.
    SetSendPushEvent(false);
    if (engine::RectTransform* area = mapArea.Get()) area->Owner().SetActive(true);
}

void QEraseGameDialog::Start() {
    QGameDialogBase::Start();
    // The handlers hold a Ref instead of a bare this, so an event that arrives after the dialog
    // has gone finds an empty reference and does nothing.
    engine::Ref<QEraseGameDialog> self(this);
    auto& events = GetEventComp();
    events.Listen<GameEvents::ReduceTargetDisplay>([self](GameEvents::ReduceTargetDisplay* e) {
        if (self && e) self->ReduceTargetDisplay(e->target);
    });
    events.Listen<GameEvents::IncreaseTargetDisplay>([self](GameEvents::IncreaseTargetDisplay* e) {
        if (self && e) self->IncreaseTargetDisplay(e->target);
    });
    events.Listen<GameEvents::SyncTargetDisplay>([self](GameEvents::SyncTargetDisplay* e) {
        if (self && e) self->SyncTargetDisplay(e->target);
    });
    // Both gem events fly from the element's cell. A magic element is worth what MagicToCoin gives
    // for its name, a coin is worth 1.
    events.Listen<GameEvents::EraseMagicExplore>([self](GameEvents::EraseMagicExplore* e) {
        if (self && e && e->element)
            self->FlyGemAndSync(e->element->coordinate(), QEraseDefine::MagicToCoin(e->element->name()),
                                false);
    });
    events.Listen<GameEvents::EraseCoin>([self](GameEvents::EraseCoin* e) {
        if (self && e && e->element) self->FlyGemAndSync(e->element->coordinate(), 1, false);
    });
}

// The move subscription and a running count both call back into this dialog, so they are ended
// before the base class tears down.
void QEraseGameDialog::OnDestroy() {
    _moveSubscription.Disconnect();
    if (_runMoveTween) _runMoveTween->Kill();
    QGameDialogBase::OnDestroy();
}

// Makes room for a banner at the bottom of the HUD. The inset stays 0 in editor play, with ads
// removed, before banners unlock or when the caller wants none.
void QEraseGameDialog::InitBannerBg(bool showBanner) {
    float inset = 0.0f;
    if (showBanner && !IsEditorPlay() && !QGameTools::IsRemoveAd() && QGameTools::IsBannerAdUnlock()) {
        base::Preferences& preferences = base::Preferences::Shared();
        const float stored = preferences.GetFloat(kBannerKey, 0.0f);
        const float current = AdManager::GetBannerHeight();
        // A height above 1 is taken as real and remembered. Otherwise the remembered height
        // serves, and the default only when none was stored, so the layout can reserve space
        // before a banner reports its size.
        if (current > 1.0f) {
            inset = current;
            preferences.SetFloat(kBannerKey, current);
        } else if (stored > 1.0f) {
            inset = stored;
        } else {
            inset = kDefaultBannerHeight;
        }
    }
    QUIManager* stack = QUIManager::Existing();
    engine::RectTransform* rootRect = stack ? stack->RootRect() : nullptr;
    const float height = rootRect ? rootRect->Size().y : engine::RectTransform::kCanvasSize.y;
    using Edge = engine::RectTransform::Edge;
    // The root gives up the inset from its height and starts above it: with a height of 1920 and
    // an inset of 150 it begins 150 up and is 1770 tall.
    if (engine::RectTransform* root = gameDialogRoot.Get())
        root->SetInsetAndSizeFromParentEdge(Edge::Bottom, inset, height - inset);
    if (engine::RectTransform* top = topBlack.Get()) top->Owner().SetActive(false);
    // A negative inset puts the strip just below its parent's bottom edge: for 150 it starts 150
    // under the edge and is 150 tall, ending exactly at it.
    if (engine::RectTransform* bottom = bottomBlack.Get())
        bottom->SetInsetAndSizeFromParentEdge(Edge::Bottom, -inset, inset);
    // The area still serves the board's fitting while hidden.
    if (engine::RectTransform* area = mapArea.Get()) area->Owner().SetActive(false);
    if (engine::GameObject* label = levelLabelRoot.Get())
        label->SetActive(!QPlatformUtils::Instance().IsIPhoneX());
}

// Can run again with another controller. Without a runtime it stops after storing the pointers, so
// neither counters nor boosters are built.
void QEraseGameDialog::Init(QEraseMapController* controller) {
    _controller = controller;
    _runtime = controller ? controller->eraseRuntime() : nullptr;
    if (!_runtime) return;
    // The earlier connection is dropped before a new one is made, so repeated calls do not leave
    // two handlers updating the label.
    _moveSubscription.Disconnect();
    engine::Ref<QEraseGameDialog> self(this);
    _moveSubscription = _runtime->MoveChangeEvent.Connect([self] {
        if (self) self->MoveChanged();
    });
    // Taking over the count here makes the MoveChanged call in UpdateNewLevel see no difference
    // and write the number at once, instead of counting up to it. A timed level is left out
    // because its number comes from timeLeft.
    if (!IsTimeMode()) _currentMove = _runtime->moveLeft;
    if (engine::UiText* label = levelLabel.Get())
        label->SetText(_runtime->gameMode == QGameMode::MASTER ? Translate("TID_UI_MATER_TITLE_GAME")
                                                               : std::to_string(_runtime->levelId));
    const bool unlimited = _runtime->extraMapData && _runtime->extraMapData->isUnlimitedMove();
    if (engine::GameObject* marker = unlimitedMove.Get()) marker->SetActive(unlimited);
    if (engine::UiText* moves = limitLabelMove.Get()) moves->Owner().SetActive(!unlimited);
    UpdateNewLevel();
    InitBooster();
}

// Uses _runtime without a check, so it may run only after Init has found one.
void QEraseGameDialog::UpdateNewLevel() {
    MoveChanged();
    // Hidden before InitTarget, which shows the gems again for a coin goal; the other way round
    // that goal would lose its display.
    if (engine::GameObject* gems = gemRewardRoot.Get()) gems->SetActive(false);
    InitTarget();
    if (!_runtime->goal.IsCoinGoal()) {
        // The goals dialog shows each counter again as its icon lands.
        engine::Ref<QEraseGameDialog> self(this);
        engine::Tweens::DelayedCall(0.04f, [self] {
            if (self) self->HideAllTarget();
        })->SetTarget(Owner());
    }
}

// Another dialog on top pauses the board, and OnBecomeTop resumes it, so play stands still while
// the HUD is covered.
void QEraseGameDialog::OnLoseTop() {
    QGameDialogBase::OnLoseTop();
    if (_controller) _controller->Pause(true);
}

void QEraseGameDialog::OnBecomeTop(bool fromPush) {
    QGameDialogBase::OnBecomeTop(fromPush);
    if (_controller) _controller->Resume();
}

void QEraseGameDialog::SetHide(bool hide) {
    if (engine::GameObject* shown = content.Get()) shown->SetActive(!hide);
    // InitBooster returns at once when the bar exists, so showing the HUD repeatedly adds no
    // second set of buttons.
    if (!hide) InitBooster();
}

// --- Moves ---

bool QEraseGameDialog::IsTimeMode() const { return _runtime && _runtime->mode() == QMapMode::TIME; }

int QEraseGameDialog::RealMoveOrTime() const {
    if (!_runtime) return 0;
    // Rounds to the nearest second, with halves going to the even one in the default rounding
    // mode: 12.4 and 12.5 both show 12, while 13.5 shows 14.
    if (IsTimeMode()) return static_cast<int>(std::nearbyint(_runtime->timeLeft));
    return _runtime->moveLeft;
}

// Brings the label to the real value: a change of at most 1 is written directly, a larger one is
// counted through. With unlimited moves nothing is done, as Init has hidden the label.
void QEraseGameDialog::MoveChanged() {
    if (!_runtime) return;
    if (_runtime->extraMapData && _runtime->extraMapData->isUnlimitedMove()) return;
    // A count still running would go on writing its old numbers over the new ones. Since
    // _currentMove holds the last number shown, the next count carries on from there.
    if (_runMoveTween) {
        _runMoveTween->Kill();
        _runMoveTween.reset();
    }
    const int real = RealMoveOrTime();
    if (std::abs(_currentMove - real) <= 1) {
        _currentMove = real;
        SetMoveText(real);
        return;
    }
    const int start = _currentMove;
    engine::Ref<QEraseGameDialog> self(this);
    auto tween = engine::Tweens::Value(0.0f, 1.0f, kMoveCountSeconds, [self, start, real](float t) {
        if (!self) return;
        // The cast cuts off the fraction: from 20 to 15 at t = 0.5 the value is 17.5 and 17 is
        // shown. OnComplete then writes the exact end value, so the label does not rest on
        // rounding.
        self->_currentMove =
            static_cast<int>(static_cast<float>(start) + (static_cast<float>(real - start)) * t);
        self->SetMoveText(self->_currentMove);
    });
    tween->SetEase(engine::Ease::InSine);
    tween->SetTarget(Owner());
    tween->OnComplete([self, real] {
        if (!self) return;
        self->_currentMove = real;
        self->SetMoveText(real);
    });
    _runMoveTween = tween;
}

void QEraseGameDialog::SetMoveText(int value) {
    // A timed level shows its seconds in the same label.
    if (engine::UiText* label = limitLabelMove.Get()) label->SetText(std::to_string(value));
}

// Returns the origin on a timed level or without a label, so callers get no sign that there was no
// place to give.
glm::vec3 QEraseGameDialog::GetMoveOrTimePosition() const {
    if (IsTimeMode()) return glm::vec3(0.0f);
    const engine::UiText* label = limitLabelMove.Get();
    return label ? label->GetTransform().Position() : glm::vec3(0.0f);
}

// Flashes the effect for a tenth of a second, plays the given sound and brings the label up to
// date. Sound and label do not depend on the effect being there.
void QEraseGameDialog::PLayMoveOrTime(const std::string& audioName) {
    if (engine::GameObject* fx = addMoveFx.Get()) {
        fx->SetActive(true);
        if (engine::Animator* animator = addMoveAnimator.Get()) animator->Play("Game_Dialog_moves");
        engine::Ref<engine::GameObject> fxRef(fx);
        engine::Tweens::DelayedCall(0.1f, [fxRef] {
            if (fxRef) fxRef->SetActive(false);
        });
    }
    PlaySound(audioName);
    MoveChanged();
}

// --- Target counters ---

void QEraseGameDialog::InitTarget() {
    // A later page's goals replace the counters of the page before.
    for (const auto& widget : _targetItemList) {
        if (!widget) continue;
        widget->Owner().SetActive(false);
        engine::Destroy(widget->Owner());
    }
    // Cleared before the runtime check, so the list holds no reference to a destroyed counter even
    // when nothing new is built.
    _targetItemList.clear();
    if (!_runtime) return;
    if (_runtime->goal.IsCoinGoal()) {
        if (engine::GameObject* gems = gemRewardRoot.Get()) gems->SetActive(true);
        SetGemText(0);
    } else if (QM3TargetForGameDialog* widgetTemplate = targetTemplate.Get()) {
        engine::GameObject* grid = targetGrid ? &targetGrid->Owner() : widgetTemplate->Owner().Parent();
        for (const QLevelTargetData& target : _runtime->goal.targets()) {
            auto row = QTableManager::Instance().GetM3GoalByID(target.target);
            if (!row) continue;
            engine::GameObject& copy = CopyWidget(widgetTemplate->Owner(), grid);
            auto* widget = copy.GetComponent<QM3TargetForGameDialog>();
            if (!widget) continue;
            // Coins count up from what has been collected, other goals count down what is left: a
            // need of 30 with 12 done shows 18.
            const int shown =
                target.target == QLvTarget::COIN ? target.current : target.totalNeed - target.current;
            widget->Init(*row, shown);
            widget->SetDisplayNum(shown);
            _targetItemList.emplace_back(widget);
        }
        LayOutTargets();
    }
    // Hidden last, once all copies are made, and on coin goals as well, so the template itself
    // does not appear as a counter.
    if (QM3TargetForGameDialog* widgetTemplate = targetTemplate.Get())
        widgetTemplate->Owner().SetActive(false);
}

void QEraseGameDialog::LayOutTargets() {
    // Counters keep their places while hidden, so each is placed here rather than by a layout
    // group: evenly across the grid's width, in the goal's order.
    const engine::RectTransform* grid = targetGrid.Get();
    const float width = grid ? grid->Size().x : 0.0f;
    // With no counters this is 0, but the division below sits inside the loop, which then does not
    // run.
    const auto count = static_cast<float>(_targetItemList.size());
    for (std::size_t i = 0; i < _targetItemList.size(); ++i) {
        QM3TargetForGameDialog* widget = _targetItemList[i].Get();
        engine::RectTransform* rect = widget ? widget->rectTransfrom() : nullptr;
        if (!rect) continue;
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        // Each counter takes the middle of an equal share, measured from the centre. With a width
        // of 600 and three counters the shares are 200 wide and the positions are -200, 0 and 200.
        rect->SetAnchoredPosition(glm::vec2(width * ((static_cast<float>(i) + 0.5f) / count - 0.5f), 0.0f));
    }
}

// Searches from the back, so the last entry wins when a target is listed twice. The result is -1
// without a runtime or a match, and callers test for that before indexing.
int QEraseGameDialog::GetTargetIndex(QLvTarget target) const {
    if (!_runtime) return -1;
    const auto& targets = _runtime->goal.targets();
    for (int i = static_cast<int>(targets.size()) - 1; i >= 0; --i)
        if (targets[static_cast<std::size_t>(i)].target == target) return i;
    return -1;
}

// Shows one counter again after HideAllTarget; the others stay hidden until their own call.
void QEraseGameDialog::ShowTarget(QLvTarget target) {
    const int index = GetTargetIndex(target);
    if (index < 0 || index >= static_cast<int>(_targetItemList.size())) return;
    if (QM3TargetForGameDialog* widget = _targetItemList[static_cast<std::size_t>(index)].Get())
        widget->Owner().SetActive(true);
}

void QEraseGameDialog::HideAllTarget() {
    for (const auto& widget : _targetItemList)
        if (widget) widget->Owner().SetActive(false);
}

// Takes one off the shown number, not off the goal. Reaching 0 plays the finish once, because only
// a shown 1 leads there.
void QEraseGameDialog::ReduceTargetDisplay(QLvTarget target) {
    const int index = GetTargetIndex(target);
    if (index < 0) return;
    // Handled before the list is indexed, since a coin goal builds no counters. These coins are
    // counted in _totalGem2, apart from the gems that fly, and the label shows the sum of both.
    if (target == QLvTarget::COIN) {
        ++_totalGem2;
        SetGemText(_bonusGemCountShow + _totalGem2);
        PlayGemReward();
        return;
    }
    if (index >= static_cast<int>(_targetItemList.size())) return;
    QM3TargetForGameDialog* widget = _targetItemList[static_cast<std::size_t>(index)].Get();
    if (!widget) return;
    const int shown = widget->displayNum();
    if (shown == 1) {
        widget->SetDisplayNum(0);
        if (engine::UiText* label = widget->num.Get()) label->SetText("0");
        widget->PlayAnimation("Target_check");
        PlaySound("m3_target_finish");
        return;
    }
    // At 0 or less the number still drops while the label stays: 0 becomes -1 unseen, and a later
    // increase first has to make up for it.
    widget->SetDisplayNum(shown - 1);
    // A counter may run below zero without showing it; a re-sync brings it back.
    if (shown <= 0) return;
    if (engine::UiText* label = widget->num.Get()) label->SetText(std::to_string(shown - 1));
    if (engine::GameObject* mark = widget->check.Get()) mark->SetActive(false);
    if (!QTargetHelper::IsNormalTarget(target)) PlayCollectAnim(*widget);
}

void QEraseGameDialog::PlayCollectAnim(QM3TargetForGameDialog& widget) {
    if (QTargetHelper::TargetNeedFly(widget.lvTarget())) {
        widget.PlayAnimation("Target_collect");
        return;
    }
    engine::RectTransform* root = widget.root.Get();
    if (!root) return;
    // The pulse below is tagged with the same object, so this finds one still running. Killing it
    // midway could leave a scale such as 1.06, which is why the scale is set back to 1 before the
    // new pulse starts.
    engine::TweenManager::Instance().KillByTarget(root->Owner());
    root->GetTransform().SetLocalScale(1.0f);
    auto pulse = engine::Tweens::Sequence();
    pulse->Append(engine::Tweens::Scale(root->GetTransform(), 1.1f, 0.1f));
    pulse->Append(engine::Tweens::Scale(root->GetTransform(), 1.0f, 0.1f));
    pulse->SetTarget(root->Owner());
}

// The opposite of ReduceTargetDisplay. A counter that ran below zero climbs back silently: from -1
// to 0 the label is untouched, and from 0 to 1 it shows "1" and loses its check mark.
void QEraseGameDialog::IncreaseTargetDisplay(QLvTarget target) {
    const int index = GetTargetIndex(target);
    if (index < 0 || index >= static_cast<int>(_targetItemList.size())) return;
    QM3TargetForGameDialog* widget = _targetItemList[static_cast<std::size_t>(index)].Get();
    if (!widget) return;
    widget->SetDisplayNum(widget->displayNum() + 1);
    if (widget->displayNum() <= 0) return;
    if (engine::UiText* label = widget->num.Get()) label->SetText(std::to_string(widget->displayNum()));
    if (engine::GameObject* mark = widget->check.Get()) mark->SetActive(false);
}

void QEraseGameDialog::SyncTargetDisplay(QLvTarget target) {
    const int index = GetTargetIndex(target);
    if (index < 0 || index >= static_cast<int>(_targetItemList.size()) || target == QLvTarget::COIN) return;
    QM3TargetForGameDialog* widget = _targetItemList[static_cast<std::size_t>(index)].Get();
    if (!widget) return;
    // An index of 0 or more proves that _runtime is set and that the goal has this entry, so
    // neither is tested again.
    const QLevelTargetData& goal = _runtime->goal.targets()[static_cast<std::size_t>(index)];
    engine::UiText* label = widget->num.Get();
    engine::GameObject* mark = widget->check.Get();
    if (goal.isFinished()) {
        widget->SetDisplayNum(0);
        if (label) label->SetText("");
        // The check animation and sound play only if the mark is not already on, so syncing a
        // finished goal again stays quiet.
        if (!(mark && mark->ActiveSelf())) {
            widget->PlayAnimation("Target_check");
            PlaySound("m3_target_finish");
        }
        return;
    }
    widget->SetDisplayNum(goal.totalNeed - goal.current);
    if (label) label->SetText(std::to_string(widget->displayNum()));
    if (mark) mark->SetActive(false);
}

// Judges by the number on display, not by the goal. Coins are never finished here, while a target
// without a counter is, so nothing waits for a display that does not exist.
bool QEraseGameDialog::IsTargetDisplayFinished(QLvTarget target) const {
    if (target == QLvTarget::COIN) return false;
    const int index = GetTargetIndex(target);
    if (index < 0 || index >= static_cast<int>(_targetItemList.size())) return true;
    const QM3TargetForGameDialog* widget = _targetItemList[static_cast<std::size_t>(index)].Get();
    return !widget || widget->displayNum() < 1;
}

// World position of the icon that collected pieces head for. During destruction, or without an
// icon, it is the origin.
glm::vec3 QEraseGameDialog::GetTargetPosition(QLvTarget target) const {
    if (IsDestroying()) return glm::vec3(0.0f);
    if (target == QLvTarget::COIN) {
        const engine::UiImage* gem = gemRewardIcon.Get();
        return gem ? gem->GetTransform().Position() : glm::vec3(0.0f);
    }
    const int index = GetTargetIndex(target);
    if (index < 0 || index >= static_cast<int>(_targetItemList.size())) return glm::vec3(0.0f);
    const QM3TargetForGameDialog* widget = _targetItemList[static_cast<std::size_t>(index)].Get();
    const engine::UiImage* icon = widget ? widget->icon.Get() : nullptr;
    return icon ? icon->GetTransform().Position() : glm::vec3(0.0f);
}

glm::vec2 QEraseGameDialog::GetTargetSize(QLvTarget target) const {
    const engine::UiImage* icon = nullptr;
    if (target == QLvTarget::COIN) {
        icon = gemRewardIcon.Get();
    } else if (const int index = GetTargetIndex(target);
               index >= 0 && index < static_cast<int>(_targetItemList.size())) {
        const QM3TargetForGameDialog* widget = _targetItemList[static_cast<std::size_t>(index)].Get();
        icon = widget ? widget->icon.Get() : nullptr;
    }
    const auto* rect = icon ? icon->Owner().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return glm::vec2(0.0f);
    // The difference of opposite corners, lower left and upper right, gives the size in world
    // units with scaling included. Corners at (1, 2) and (1.5, 2.5) give 0.5 by 0.5.
    const auto corners = rect->WorldCorners();
    return glm::vec2(corners[2] - corners[0]);
}

// --- Gems ---

void QEraseGameDialog::SetGemText(int value) {
    if (engine::UiText* label = gemRewardNum.Get()) label->SetText(std::to_string(value));
}

void QEraseGameDialog::PlayGemReward() {
    if (engine::GameObject* gems = gemRewardRoot.Get())
        if (auto* player = gems->GetComponent<engine::ClipAnimation>()) player->Play("Game_Gem_Reward_add");
}

void QEraseGameDialog::FlyGemAndSync(QCoordinate cell, int gem, bool dir) {
    (void)dir;
    // Counted at launch, and the copy in total belongs to this flight. With 10 gems, a flight of 3
    // carries 13 and a following one of 1 carries 14, so each landing shows its own step.
    _totalGem += gem;
    const int total = _totalGem;
    engine::GameObject* fxTemplate = gemFx.Get();
    QEraseMapBoard* board = BoardOf(_controller);
    if (!fxTemplate || !board) return;
    engine::GameObject& clone = engine::Instantiate(*fxTemplate, fxTemplate->Parent());
    // Placed while the world position is known and only then switched on, so the clone is not seen
    // at the template's place.
    PlaceUiAtWorld(clone, board->Coordinate2WordPos(cell));
    clone.SetActive(true);
    if (auto* label = clone.GetComponentInChildren<engine::UiText>(true))
        label->SetText("+" + std::to_string(gem));
    const engine::UiImage* icon = gemRewardIcon.Get();
    const glm::vec3 to = icon ? icon->GetTransform().Position() : glm::vec3(0.0f);
    engine::Ref<QEraseGameDialog> self(this);
    engine::Ref<engine::GameObject> cloneRef(&clone);
    auto flight = engine::Tweens::Sequence();
    flight->AppendInterval(0.2f);
    // A straight flight (the control point halfway) paced by the segment constants' gem curve.
    const glm::vec3 from = clone.GetTransform().Position();
    engine::TweenPtr path = FlyUi(clone, (from + to) * 0.5f, to, 0.5f);
    // Without a curve in the segment constants the path keeps the easing FlyUi gave it.
    if (const auto& curve = QSegmentConfig::Current().BONUS_MODE_COLLECT_GEM_CURVE) path->SetEase(curve);
    flight->Append(std::move(path));
    flight->AppendCallback([self, cloneRef, total] {
        if (!self) return;
        self->PlaySound("m3_target_collect");
        // _totalGem2 is read on landing, so coins counted during the flight are included.
        // _bonusGemCountShow takes the total without them, because ReduceTargetDisplay adds them
        // itself.
        self->SetGemText(total + self->_totalGem2);
        self->_bonusGemCountShow = total;
        if (cloneRef) engine::Destroy(*cloneRef.Get());
        self->PlayGemReward();
    });
    flight->SetTarget(clone);
}

// Adds the level's success bonus to both gem counts and swaps the goal counters for the gem
// display. A coin goal is skipped, as its gems are on screen already; without a config the bonus
// is 0.
void QEraseGameDialog::ShowGemReward() {
    if (!_runtime || _runtime->goal.IsCoinGoal()) return;
    const auto config = QEraseDefine::GameConfig();
    const int bonus = config ? config->LevelSuccessDiamond() : 0;
    _totalGem += bonus;
    _bonusGemCountShow += bonus;
    engine::Ref<QEraseGameDialog> self(this);
    auto showGems = [self] {
        if (!self) return;
        if (engine::GameObject* gems = self->gemRewardRoot.Get()) gems->SetActive(true);
        self->SetGemText(self->_bonusGemCountShow);
    };
    engine::ClipAnimation* player = targetRoot.Get();
    // If the clip cannot play, the gems appear at once. Otherwise they wait for its full length,
    // so they do not overlap the counters that are leaving.
    if (!player || !player->Play("Target_Disappear")) {
        showGems();
        return;
    }
    engine::Tweens::DelayedCall(player->Length("Target_Disappear"), showGems)->SetTarget(Owner());
}

// Switches off the template's parent, which is also the parent of the clones, so gems still in
// flight vanish with it.
void QEraseGameDialog::HideFlyFx() {
    if (engine::GameObject* fx = gemFx.Get())
        if (engine::GameObject* parent = fx->Parent()) parent->SetActive(false);
}

// --- Boosters ---

void QEraseGameDialog::InitBooster() {
    if (_initedBooster) return;
    // Set before any work, so the build is tried once per dialog, even if the template turns out
    // to be missing.
    _initedBooster = true;
    QBoosterBtn* buttonTemplate = boosterTemplate.Get();
    if (buttonTemplate) buttonTemplate->Owner().SetActive(false);
    std::vector<std::shared_ptr<const QTableM3Booster::Entry>> rows;
    // rfind with position 0 can match only at the start, which makes this a prefix test: "in" at
    // the front passes, "in" further along does not.
    for (const auto& row : QTableManager::Instance().GetM3Booster().entries())
        if (row && row->Id().rfind("in", 0) == 0) rows.push_back(row);
    // Stable, so rows with the same order keep their sequence from the table.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    if (!buttonTemplate) return;
    engine::GameObject* bar = boosterGrid ? &boosterGrid->Owner() : buttonTemplate->Owner().Parent();
    for (const auto& row : rows) {
        engine::GameObject& copy = engine::Instantiate(buttonTemplate->Owner(), bar);
        // The copies come from a template that was just switched off, so each has to be switched
        // on.
        copy.SetActive(true);
        copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));
        auto* button = copy.GetComponent<QBoosterBtn>();
        if (!button) continue;
        _boosterBtnList.emplace_back(button);
        for (const BoosterHighlightCfg& cfg : introHighlights)
            if (cfg.boosterId == row->Id())
                QIntroHelper::AddIntroToBooster(copy, cfg, glm::vec2(160.0f, 160.0f));
        button->Init(this, row, _controller && _controller->isEditor());
    }
    _initedIntro = true;
}

QBoosterBtn* QEraseGameDialog::GetBoosterBtnById(const std::string& id) const {
    for (const auto& button : _boosterBtnList)
        if (button && button->boosterId() == id) return button.Get();
    return nullptr;
}

// Puts the button down whether the use succeeded or not. The tip needs both a failure and a caller
// that asks for it; OnMask passes false, so a tap on the mask cancels without a message.
void QEraseGameDialog::FinishBooster(const std::string& finishedBoosterId, bool success, bool showFailedTip) {
    if (QBoosterBtn* button = GetBoosterBtnById(finishedBoosterId)) button->FinishBooster();
    if (!success && showFailedTip)
        GetEventComp().Send(GameEvents::PromptShowTip::Create(Translate("TID_CODE_ONE_INCORRECT_USE")));
}

void QEraseGameDialog::HighLightBooster(const std::string& id, bool enable) {
    for (const auto& button : _boosterBtnList)
        if (button && button->boosterId() == id) button->HighLight(enable);
}

void QEraseGameDialog::SetBoosterMask(const std::string& boosterId) {
    (void)boosterId;
    // Called for its side effect: it fills canvas, which SetMaskDisable later uses to set the
    // sorting layer back.
    GetCanvas();
    QEraseMapBoard* board = BoardOf(_controller);
    engine::RectTransform* area = maskArea.Get();
    if (!board || !area) return;
    // Corners: lower left, upper left, upper right, lower right.
    const auto corners = board->GetMapBoardAreaRect();
    const engine::Transform& space = area->GetTransform();
    // The size below is in the area's own units, so the world corners are converted first. Only
    // differences between them are used, so moving the area afterwards does not change the size.
    const glm::vec3 lowerLeft = space.InverseTransformPoint(corners[0]);
    const glm::vec3 upperLeft = space.InverseTransformPoint(corners[1]);
    const glm::vec3 lowerRight = space.InverseTransformPoint(corners[3]);
    const float top = upperLeft.y;
    const float bottom = lowerLeft.y;
    const float right = lowerRight.x;
    const float left = lowerLeft.x;
    area->GetTransform().SetPosition(
        glm::vec3((corners[0].x + corners[3].x) * 0.5f, (corners[0].y + corners[1].y) * 0.5f, 0.0f));
    // Adds 50 units to each dimension so the opening reaches past the board's edge: local edges at
    // -300 and 300 give a width of 650.
    area->SetSizeDelta(glm::vec2(right - left + 50.0f, top - bottom + 50.0f));
    if (QIntroMask* darkening = mask.Get()) {
        darkening->SetTouchableArea(area);
        darkening->SetMaskTransform(area);
        darkening->Owner().SetActive(true);
    }
}

void QEraseGameDialog::SetMaskDisable() {
    if (engine::Canvas* own = canvas.Get()) own->SetSortingLayerName("GameUI");
    if (QIntroMask* darkening = mask.Get()) darkening->Owner().SetActive(false);
}

void QEraseGameDialog::OnMask() {
    if (!_boosterId.empty()) FinishBooster(_boosterId, false, false);
}

void QEraseGameDialog::SetBoosterGuidPage(const QTableM3Booster::Entry& entry, bool enable) {
    QBoosterGuidPage* page = guidPage.Get();
    if (!page) return;
    engine::GameObject& object = page->Owner();
    if (enable) {
        // Switched off and on so the page is activated afresh even when it is still showing from
        // an earlier booster.
        object.SetActive(false);
        object.SetActive(true);
        page->Init(entry);
        return;
    }
    // The page stays active until its closing animation calls back, as hiding it now would cut
    // that short. The Ref covers the case that the page is gone by then.
    engine::Ref<engine::GameObject> pageRef(&object);
    page->PlayAnimation("UI_game_booster_guide_disappear", [pageRef] {
        if (pageRef) pageRef->SetActive(false);
    });
}

void QEraseGameDialog::SetBottomUI(bool appear) {
    engine::ClipAnimation* player = bottomAni.Get();
    if (!player) return;
    player->Stop();
    player->Play(appear ? "Game_Booster_Appear" : "Game_Booster_Disappear");
}

// Looks for the canvas among the parents once and keeps it; later calls search again only if the
// reference has become empty.
engine::Canvas* QEraseGameDialog::GetCanvas() {
    if (!canvas) canvas = engine::Ref<engine::Canvas>(Owner().GetComponentInParent<engine::Canvas>(true));
    return canvas.Get();
}

// Centred on the booster bar and halfway between the lower edges of bar and board: with these at
// -8 and -4 the height is -6. Without a board the bar's own edge is used.
glm::vec3 QEraseGameDialog::GetSkipCenterWorldPos() const {
    const engine::RectTransform* bar = boosterGrid.Get();
    QEraseMapBoard* board = BoardOf(_controller);
    if (!bar) return glm::vec3(0.0f);
    const auto barCorners = bar->WorldCorners();
    const float x = (barCorners[0].x + barCorners[2].x) * 0.5f;
    const float barBottom = barCorners[0].y;
    const float boardBottom = board ? board->GetMapBoardAreaRect()[0].y : barBottom;
    return glm::vec3(x, (barBottom + boardBottom) * 0.5f, 0.0f);
}

// --- Buttons and keys ---

void QEraseGameDialog::OnSetting() {
    if (QIntroHelper::currentStep || IsEditorPlay()) return;
    if (_runtime && _runtime->goal.IsTargetFinished()) return;
    if (QEraseMapBoard* board = BoardOf(_controller); board && board->isMoving()) return;
    if (!_boosterId.empty() || (_controller && _controller->AnimPlaying())) return;
    QUIManager* stack = QUIManager::Existing();
    auto* settings =
        stack ? dynamic_cast<QGameSettingDialog*>(stack->PushDialog("match3ui", "Game_Settings_Dialog"))
              : nullptr;
    if (settings) settings->Init(settingBtn ? &settingBtn->Owner() : nullptr);
}

void QEraseGameDialog::OnBackKey() {
    if (QIntroHelper::currentStep || QStoryHelper::currentStoryId > 0 || !_isGameStart) return;
    QUIManager* stack = QUIManager::Existing();
    if (!stack || stack->GetTop() != this) return;
    auto* confirm = dynamic_cast<QGameConfirmDialog*>(stack->PushDialog("otherui", "Main_Level_Exit_Notice"));
    if (!confirm) return;
    confirm->Init(
        [] {
            if (QEventManager* bus = QEventManager::Instance())
                bus->Send(GameEvents::EraseExitManually::Create(QEraseExitOption::MANUALLY_EXIT));
        },
        {});
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseGameDialog, "QMatch3.QEraseGameDialog", QGameDialogBase)
