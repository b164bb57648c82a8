/*
 * Takes one side of the story dialog from the character it shows to the one a new row names, and
 * tells the caller how long the animation lasts. Init compares the wanted path with the stored one
 * and chooses between emptying the side, bringing a character in, turning it or swapping it; the
 * other methods load the art and play the clips for that choice. A swap finishes later, in a tween
 * callback, so both Init and OnDestroy drop a pending one.
 */
#include "game/home/story/QStoryRole.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/localization/QLocalizeLabel.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

// A character that arrives as a listener gets the no_name variant of its side's clip; the talk and
// notalk clips serve both sides.
constexpr const char* kLeftOpen = "Story_Dialog_friend_l_open";
constexpr const char* kLeftOpenNoName = "Story_Dialog_friend_l_open_no_name";
constexpr const char* kRightOpen = "Story_Dialog_friend_r_open";
constexpr const char* kRightOpenNoName = "Story_Dialog_friend_r_open_no_name";
constexpr const char* kLeftClose = "Story_Dialog_friend_l_close";
constexpr const char* kRightClose = "Story_Dialog_friend_r_close";
constexpr const char* kTalk = "Story_Dialog_friend_talk";
constexpr const char* kNoTalk = "Story_Dialog_friend_notalk";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

float QStoryRole::Init(const std::string& rolePath, bool isSpeaker, const std::string& roleName) {
    // A swap still pending from the row before would load its character over the choice made
    // below.
    KillChange();
    Show(nameRoot, true);
    if (rolePath.empty()) {
        // _rolePath still holds the previous row's character here, so the closing clip plays when
        // somebody stood on this side; a side that was already empty just hides its name plate.
        if (!_rolePath.empty())
            RoleDisappear();
        else
            Show(nameRoot, false);
        ShowArrow(false);
        _rolePath.clear();
        _isSpeaker = false;
        return 0.0f;
    }
    if (!roleName.empty())
        if (engine::UiText* label = nameLabel.Get()) QLocalizeLabel::SetText(*label, roleName);
    float seconds = 0.0f;
    if (_rolePath.empty()) {
        LoadRole(rolePath);
        RoleAppear(isSpeaker);
        ShowArrow(isSpeaker);
        seconds = kAppearTime;
    } else if (_rolePath == rolePath) {
        // The same character in the same part plays no clip and costs 0 seconds.
        if (isSpeaker != _isSpeaker) {
            if (isSpeaker)
                TurnFront();
            else
                TurnBack();
            seconds = kTurnTime;
        }
        ShowArrow(isSpeaker);
    } else {
        RoleDisappear();
        engine::Ref<QStoryRole> self(this);
        auto change = engine::Tweens::Sequence();
        // The new art waits until the old character has left: 0.283 s of leaving plus 0.417 s of
        // appearing make the 0.7 s of kChangeTime that the caller is given.
        change->AppendInterval(kLeaveTime).AppendCallback([self, rolePath, isSpeaker] {
            if (!self) return;
            self->LoadRole(rolePath);
            self->RoleAppear(isSpeaker);
            self->ShowArrow(isSpeaker);
        });
        change->SetTarget(Owner());
        _changeRoleTween = change;
        seconds = kChangeTime;
    }
    _isSpeaker = isSpeaker;
    _rolePath = rolePath;
    return seconds;
}

void QStoryRole::LoadRole(const std::string& rolePath) {
    // Cleared before loading, so a template that cannot be loaded leaves the side empty instead of
    // showing the previous character.
    ClearRole();
    engine::GameObject* root = roleRoot.Get();
    if (!root) return;
    QNewResourceManager* resources = QNewResourceManager::Instance();
    engine::GameObject* role =
        resources ? resources->LoadFromResource(std::string(ROLE_PATH) + rolePath, true, root) : nullptr;
    if (!role) return;
    role->SetName("Role");
    if (role->Parent() != root) role->SetParent(root, false);
    // The template's own offset, scale and rotation are reset, which leaves the placing to
    // roleRoot and its clips.
    engine::Transform& pose = role->GetTransform();
    pose.SetLocalPosition(glm::vec3(0.0f));
    pose.SetLocalScale(1.0f);
    pose.SetLocalRotation(0.0f);
    if (auto* rect = role->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(glm::vec2(0.0f));
}

void QStoryRole::ClearRole() {
    engine::GameObject* root = roleRoot.Get();
    if (!root) return;
    // The walk goes over its own list, so it does not depend on what happens to the parent's
    // children meanwhile.
    const std::vector<engine::GameObject*> children = root->Children();
    for (engine::GameObject* child : children) {
        if (!child || child->IsDestroying()) continue;
        // A child stays until the frame's end: renamed, so that the clips of the character that
        // replaces it this frame find the new "Role".
        child->SetName(child->Name() + " (gone)");
        engine::Destroy(*child);
    }
}

void QStoryRole::RoleAppear(bool isSpeaker) {
    if (engine::GameObject* root = roleRoot.Get())
        root->GetTransform().SetLocalScale(isSpeaker ? 1.0f : kListenerScale);
    if (isLeft)
        Play(isSpeaker ? kLeftOpen : kLeftOpenNoName);
    else
        Play(isSpeaker ? kRightOpen : kRightOpenNoName);
}

void QStoryRole::RoleDisappear() { Play(isLeft ? kLeftClose : kRightClose); }

void QStoryRole::TurnFront() { Play(kTalk); }

void QStoryRole::TurnBack() { Play(kNoTalk); }

void QStoryRole::Play(const char* clip) {
    if (engine::ClipAnimation* animation = rootAnimation.Get()) animation->Play(clip);
}

void QStoryRole::ShowArrow(bool shown) { Show(arrow, shown); }

void QStoryRole::KillChange() {
    if (_changeRoleTween) _changeRoleTween->Kill(false);
    _changeRoleTween.reset();
}

void QStoryRole::OnDestroy() {
    KillChange();
    QComponentBase::OnDestroy();
}

POMVALE_COMPONENT(QStoryRole, "QStoryRole", QComponentBase)
