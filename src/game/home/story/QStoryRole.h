#pragma once

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/gui/UiText.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// One side of the story dialog: the character standing there (a role template placed under
// roleRoot), its name plate and the arrow that marks the speaker. Arrivals, departures and turns
// are the side's clips; a row that names the character already shown keeps its art and only
// turns it.
class QStoryRole : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("roleRoot", &QStoryRole::roleRoot);
        c.Field("rootAnimation", &QStoryRole::rootAnimation);
        c.Field("nameLabel", &QStoryRole::nameLabel);
        c.Field("arrow", &QStoryRole::arrow);
        c.Field("nameRoot", &QStoryRole::nameRoot);
        c.Field("isLeft", &QStoryRole::isLeft);
    }

    static constexpr const char* ROLE_PATH = "Prefabs/StoryRole/";
    // How long the side's clips take; the dialog holds taps back for that long.
    static constexpr float kAppearTime = 0.417f;
    static constexpr float kTurnTime = 0.167f;
    static constexpr float kLeaveTime = 0.283f;
    static constexpr float kChangeTime = 0.7f;
    static constexpr float kListenerScale = 0.85f;

    // Sets the side up for a row and answers the seconds its animation needs. An empty rolePath
    // empties the side; an empty roleName keeps the name plate's text.
    float Init(const std::string& rolePath, bool isSpeaker, const std::string& roleName);
    // Puts a copy of the role template under roleRoot, in place of whatever stood there.
    void LoadRole(const std::string& rolePath);
    void RoleAppear(bool isSpeaker);
    void RoleDisappear();
    void TurnFront();
    void TurnBack();
    // Removes the art under roleRoot.
    void ClearRole();

    bool isSpeaker() const { return _isSpeaker; }
    const std::string& rolePath() const { return _rolePath; }

    engine::Ref<engine::GameObject> roleRoot;
    engine::Ref<engine::ClipAnimation> rootAnimation;
    engine::Ref<engine::UiText> nameLabel;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> nameRoot;
    bool isLeft = true;

protected:
    void OnDestroy() override;

private:
    void Play(const char* clip);
    void ShowArrow(bool shown);
    void KillChange();

    bool _isSpeaker = false;
    std::string _rolePath;
    engine::TweenPtr _changeRoleTween;
};
