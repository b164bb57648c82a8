#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ComponentClass.h"
#include "game/core/base/QComponentBase.h"
#include "game/match3/rules/IEraseAnimPlayer.h"
#include "game/match3/rules/IEraseReusableItem.h"

namespace QMatch3 {

// The board's animation clock. The rules queue the catalogue's animations here; each starts when
// its delay has passed on this clock and is forgotten when its length has passed. Delayed calls run
// on the same clock (the catalogue spawns and returns pooled effects with them). While anything is
// queued or running the player is running, which holds back boosters and the move hint.
//
// Both lists are walked from the back, so a unit can be removed by index mid-walk; whatever a walk
// appends (an animation's Play, a callback that queues more) is first looked at in the next frame.
class QAnimationPlayer : public QComponentBase, public IEraseAnimPlayer {
public:
    static void Describe(engine::ClassBuilder<QAnimationPlayer>&) {}

    using Callback = std::function<void()>;

    struct AnimUnit : IEraseReusableItem {
        float startTime = 0.0f;
        bool isRunning = false;
        QEraseAnimPtr animation;

        float playTime() const { return startTime + animation->delayTime(); }
        float endTime() const { return startTime + animation->delayTime() + animation->animTime(); }
        void Init(float start, QEraseAnimPtr anim, bool running);
        void Reuse() override;
    };

    struct DelayCallUnit : IEraseReusableItem {
        float endTime = 0.0f;
        Callback callback;

        void Init(float start, float duration, Callback action);
        void Reuse() override;
    };

    // A missing animation, array or action is ignored. Add is AddAnim for chained calls.
    using IEraseAnimPlayer::AddAnim;
    void AddAnim(const QEraseAnimPtr& anim) override;
    QAnimationPlayer& Add(const QEraseAnimPtr& anim);
    QAnimationPlayer& Add(const QEraseAnims& anims);
    QAnimationPlayer& DelayCall(float delay, Callback action);
    // Runs the action at once when nothing is queued; else keeps it, replacing any kept before,
    // for the update that drops the last unit.
    QAnimationPlayer& OnAnimationFinish(Callback action);

    bool isRunning() const { return !_animUnits.empty(); }
    float elapsedTime() const { return _elpasedTime; }

    // One frame of the clock: the two halves below after adding the frame's scaled time.
    void Advance(float seconds);
    void UpdateAnims();
    void UpdateDelays();

protected:
    void Update() override;

private:
    float _elpasedTime = 0.0f;
    std::vector<std::shared_ptr<AnimUnit>> _animUnits;
    Callback _onFinish;
    std::vector<std::shared_ptr<DelayCallUnit>> _delayCallUnits;
};

}  // namespace QMatch3
