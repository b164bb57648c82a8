#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/anim/Sequence.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/match3/view/QEraseElementView.h"

namespace QMatch3 {

// A mouse hole: the mouse pops up, is hit and hides again as its element's state says. A state
// that plays is never cut: requests close together queue behind it. The mouse's head and arms
// draw above every board element.
class QEraseMouseHoleView : public QEraseElementView {
public:
    static void Describe(engine::ClassBuilder<QEraseMouseHoleView>& c) {
        c.Field("mouseAnimation", &QEraseMouseHoleView::mouseAnimation);
        c.Field("leftArm", &QEraseMouseHoleView::leftArm);
        c.Field("rightArm", &QEraseMouseHoleView::rightArm);
        c.Field("head", &QEraseMouseHoleView::head);
    }

    // A bound hole starts with the mouse hidden.
    void InitElement(const std::shared_ptr<QEraseElement>& element) override;
    void FixElementOrder();
    // Shows the animator's object and plays the state for `time` seconds; afterwards the object
    // stays shown when `moleHide` is true and is hidden otherwise.
    void PlayMouseAnimation(const std::string& stateName, float time, bool moleHide);
    // Makes the mouse follow its element's state; `force` replays the state even unchanged.
    void SyncState(bool force);
    // Hides a mouse that shows, pauses, and shows it again by the element's state.
    void Refresh();
    // The hit of a collected mouse.
    void Collect();

    bool isShowing() const { return _isShowing; }
    bool isPlayingAnimator() const { return _isPlayingAnimator; }

    engine::Ref<engine::Animator> mouseAnimation;
    engine::Ref<engine::SpriteRenderer> leftArm;
    engine::Ref<engine::SpriteRenderer> rightArm;
    engine::Ref<engine::SpriteRenderer> head;

    static constexpr float kStateTime = 0.333f;
    static constexpr float kHitTime = 0.8f;

private:
    double Now() const;
    // Seconds until the playing state ends, 0 when none plays.
    float WaitForState() const;
    void PlayAudio(const char* name);

    bool _ordersCached = false;
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, int>> _originOrder;
    bool _isShowing = false;
    bool _isPlayingAnimator = false;
    double _endPlayTime = 0.0;
    engine::SequencePtr _mouseAnimationTween;
};

}  // namespace QMatch3
