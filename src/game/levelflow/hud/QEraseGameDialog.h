#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/config/QTableManager.h"
#include "game/core/types/QCoordinate.h"
#include "game/core/types/QLvTarget.h"
#include "game/home/intro/QIntroMask.h"
#include "game/levelflow/hud/QBoosterBtn.h"
#include "game/levelflow/hud/QBoosterGuidPage.h"
#include "game/levelflow/hud/QM3Target.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseRuntimeData;

namespace engine {
class Canvas;
}

namespace QMatch3 {

// A tutorial highlight that the HUD attaches to the button of one booster.
struct BoosterHighlightCfg {
    std::string boosterId;
    std::vector<std::string> introSteps;
};

}  // namespace QMatch3

// Written in a template as {boosterId: in_cannon, introSteps: [step names]}.
namespace engine {
template <>
struct FieldCodec<QMatch3::BoosterHighlightCfg> {
    static FieldKind Kind() { return FieldKind::Record; }
    static std::string Detail() { return "booster_highlight"; }
    static void Read(const nlohmann::ordered_json& json, QMatch3::BoosterHighlightCfg& value,
                     InstantiateContext& ctx);
    static void Write(const QMatch3::BoosterHighlightCfg& value, nlohmann::ordered_json& json,
                      InstantiateContext& ctx);
};
}  // namespace engine

namespace QMatch3 {

class QEraseMapController;

// The HUD of one play: the level number, the moves (or seconds) left with a counting animation,
// one counter per level target, the booster bar, the gem counter of coin levels and of the win
// bonus, the add-move effect and the settings button. It gives the board the area it fits into
// and the effects the places they fly to. It holds no rules: counts come from the play state and
// from the target events the effects send when a collected piece arrives.
class QEraseGameDialog : public QGameDialogBase {
public:
    static void Describe(engine::ClassBuilder<QEraseGameDialog>& c) {
        c.Field("levelLabel", &QEraseGameDialog::levelLabel);
        c.Field("levelLabelRoot", &QEraseGameDialog::levelLabelRoot);
        c.Field("mapArea", &QEraseGameDialog::mapArea);
        c.Field("limitLabelMove", &QEraseGameDialog::limitLabelMove);
        c.Field("unlimitedMove", &QEraseGameDialog::unlimitedMove);
        c.Field("targetTemplate", &QEraseGameDialog::targetTemplate);
        c.Field("targetGrid", &QEraseGameDialog::targetGrid);
        c.Field("targetRoot", &QEraseGameDialog::targetRoot);
        c.Field("content", &QEraseGameDialog::content);
        c.Field("boosterTemplate", &QEraseGameDialog::boosterTemplate);
        c.Field("boosterGrid", &QEraseGameDialog::boosterGrid);
        c.Field("guidPage", &QEraseGameDialog::guidPage);
        c.Field("maskArea", &QEraseGameDialog::maskArea);
        c.Field("mask", &QEraseGameDialog::mask);
        c.Field("bottomAni", &QEraseGameDialog::bottomAni);
        c.Field("gemRewardRoot", &QEraseGameDialog::gemRewardRoot);
        c.Field("gemRewardNum", &QEraseGameDialog::gemRewardNum);
        c.Field("gemRewardIcon", &QEraseGameDialog::gemRewardIcon);
        c.Field("gemFx", &QEraseGameDialog::gemFx);
        c.Field("fxRoot", &QEraseGameDialog::fxRoot);
        c.Field("addMoveFx", &QEraseGameDialog::addMoveFx);
        c.Field("addMoveAnimator", &QEraseGameDialog::addMoveAnimator);
        c.Field("gameDialogRoot", &QEraseGameDialog::gameDialogRoot);
        c.Field("topBlack", &QEraseGameDialog::topBlack);
        c.Field("bottomBlack", &QEraseGameDialog::bottomBlack);
        c.Field("settingBtn", &QEraseGameDialog::settingBtn);
        c.Field("lilyHighLight", &QEraseGameDialog::lilyHighLight);
        c.Field("introHighlights", &QEraseGameDialog::introHighlights);
        c.Method("OnSetting", &QEraseGameDialog::OnSetting);
        c.Method("OnMask", &QEraseGameDialog::OnMask);
    }

    // The preference that keeps the last banner height the ad service reported.
    static constexpr const char* kBannerKey = "pomvale_banner_key";
    // The banner height assumed before the ad service has ever reported one.
    static constexpr float kDefaultBannerHeight = 90.0f;
    // The moves counter counts up over this long when it jumps by more than one.
    static constexpr float kMoveCountSeconds = 0.4f;

    // Set-up and life.
    void InitBannerBg(bool showBanner);
    // Binds the HUD to the play: level label, moves, counters and booster bar.
    void Init(QEraseMapController* controller);
    void GameStart() { _isGameStart = true; }
    void OnLoseTop() override;
    void OnBecomeTop(bool fromPush) override;
    void OnBackKey() override;
    void SetHide(bool hide);
    // The moves and the target counters of the page that has just been loaded.
    void UpdateNewLevel();

    // Moves.
    void MoveChanged();
    void SetMoveText(int value);
    glm::vec3 GetMoveOrTimePosition() const;
    void PLayMoveOrTime(const std::string& audioName);

    // Target counters.
    void InitTarget();
    int GetTargetIndex(QLvTarget target) const;
    void ShowTarget(QLvTarget target);
    void HideAllTarget();
    void ReduceTargetDisplay(QLvTarget target);
    void PlayCollectAnim(QM3TargetForGameDialog& widget);
    void IncreaseTargetDisplay(QLvTarget target);
    void SyncTargetDisplay(QLvTarget target);
    bool IsTargetDisplayFinished(QLvTarget target) const;
    glm::vec3 GetTargetPosition(QLvTarget target) const;
    glm::vec2 GetTargetSize(QLvTarget target) const;

    // Gems.
    void FlyGemAndSync(QCoordinate cell, int gem, bool dir);
    void ShowGemReward();
    void HideFlyFx();

    // Boosters.
    void InitBooster();
    QBoosterBtn* GetBoosterBtnById(const std::string& id) const;
    void FinishBooster(const std::string& finishedBoosterId, bool success, bool showFailedTip);
    void HighLightBooster(const std::string& id, bool enable);
    void SetBoosterMask(const std::string& boosterId);
    void SetMaskDisable();
    void OnMask();
    void SetBoosterGuidPage(const QTableM3Booster::Entry& entry, bool enable);
    void SetBottomUI(bool appear);
    engine::Canvas* GetCanvas();
    glm::vec3 GetSkipCenterWorldPos() const;

    // Buttons.
    void OnSetting();

    const std::shared_ptr<QEraseRuntimeData>& runtime() const { return _runtime; }
    QEraseMapController* controller() const { return _controller; }
    const std::vector<engine::Ref<QM3TargetForGameDialog>>& targetItemList() const { return _targetItemList; }
    const std::vector<engine::Ref<QBoosterBtn>>& boosterBtnList() const { return _boosterBtnList; }
    const std::string& boosterId() const { return _boosterId; }
    void SetBoosterId(std::string id) { _boosterId = std::move(id); }
    int currentMove() const { return _currentMove; }
    bool isGameStart() const { return _isGameStart; }

    engine::Ref<engine::UiText> levelLabel;
    engine::Ref<engine::GameObject> levelLabelRoot;
    engine::Ref<engine::RectTransform> mapArea;
    engine::Ref<engine::UiText> limitLabelMove;
    engine::Ref<engine::GameObject> unlimitedMove;
    engine::Ref<QM3TargetForGameDialog> targetTemplate;
    engine::Ref<engine::RectTransform> targetGrid;
    engine::Ref<engine::ClipAnimation> targetRoot;
    engine::Ref<engine::GameObject> content;
    engine::Ref<QBoosterBtn> boosterTemplate;
    engine::Ref<engine::RectTransform> boosterGrid;
    engine::Ref<QBoosterGuidPage> guidPage;
    engine::Ref<engine::RectTransform> maskArea;
    engine::Ref<QIntroMask> mask;
    engine::Ref<engine::ClipAnimation> bottomAni;
    engine::Ref<engine::GameObject> gemRewardRoot;
    engine::Ref<engine::UiText> gemRewardNum;
    engine::Ref<engine::UiImage> gemRewardIcon;
    engine::Ref<engine::GameObject> gemFx;
    engine::Ref<engine::RectTransform> fxRoot;
    engine::Ref<engine::GameObject> addMoveFx;
    engine::Ref<engine::Animator> addMoveAnimator;
    engine::Ref<engine::RectTransform> gameDialogRoot;
    engine::Ref<engine::RectTransform> topBlack;
    engine::Ref<engine::RectTransform> bottomBlack;
    engine::Ref<engine::RectTransform> settingBtn;
    engine::Ref<engine::RectTransform> lilyHighLight;
    std::vector<BoosterHighlightCfg> introHighlights;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LayOutTargets();
    // The moves left, or in a timed level the seconds left rounded half to even.
    int RealMoveOrTime() const;
    bool IsTimeMode() const;
    void PlayGemReward();
    void SetGemText(int value);

    std::shared_ptr<QEraseRuntimeData> _runtime;
    QEraseMapController* _controller = nullptr;
    std::vector<engine::Ref<QM3TargetForGameDialog>> _targetItemList;
    std::vector<engine::Ref<QBoosterBtn>> _boosterBtnList;
    engine::Ref<engine::Canvas> canvas;
    std::string _boosterId;
    int _totalGem = 0;
    int _bonusGemCountShow = 0;
    int _totalGem2 = 0;
    bool _isGameStart = false;
    bool _initedIntro = false;
    bool _initedBooster = false;
    int _currentMove = 0;
    engine::TweenPtr _runMoveTween;
    base::Connection _moveSubscription;
};

}  // namespace QMatch3
