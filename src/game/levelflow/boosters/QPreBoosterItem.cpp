/*
 * Keeps one booster tile in step with the player's record. Start listens for count changes and
 * sets up a timed refresh; both end in UpdateUI, which redraws the tile from a table row. UpdateUI
 * also stores the id that later refreshes look up. A saved preference remembers that the booster
 * was seen unlocked, so the unlock clip is not repeated.
 */
#include "game/levelflow/boosters/QPreBoosterItem.h"

#include "base/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/gametools/QGameTools.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

QM3UserData* M3Data() {
    QGameRuntime* runtime = QGameRuntime::Existing();
    return runtime && runtime->UserData() ? &runtime->UserData()->m3UserData() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The user id keeps the marks of players on one device apart: user 42 and booster hammer give
// booster42hammer. Without a player the id part is left empty.
std::string QPreBoosterItem::SeenKey(const std::string& boosterId) {
    QGameRuntime* runtime = QGameRuntime::Existing();
    const std::string userId = runtime && runtime->UserData() ? runtime->UserData()->GetUserId() : "";
    return "booster" + userId + boosterId;
}

int QPreBoosterItem::BoosterCount(const std::string& boosterId) {
    QM3UserData* data = M3Data();
    return data ? data->GetBoosterCount(boosterId, false) + data->GetBoosterCount(boosterId, true) : 0;
}

void QPreBoosterItem::Start() {
    QComponentBase::Start();
    engine::Ref<QPreBoosterItem> self(this);
    // Changes of other boosters are skipped, so a tile redraws just for its own id.
    GetEventComp().Listen<GameEvents::BoosterChange>([self](GameEvents::BoosterChange* event) {
        if (!self || !event || event->boosterId != self->boosterId) return;
        if (auto row = QTableManager::Instance().GetM3BoosterByID(self->boosterId))
            self->UpdateUI(*row, true);
    });
    UpdateBoosterUI();
    // Repeating keeps the unlimited time moving and brings the count back when the period ends,
    // with no event needed. The callback answers true once the item is gone and false while it
    // still exists.
    CommonUtils::ScheduleTimedCallback(Owner(), kRefreshSeconds, [self] {
        if (!self) return true;
        self->UpdateBoosterUI();
        return false;
    });
}

void QPreBoosterItem::UpdateBoosterUI() {
    if (auto row = QTableManager::Instance().GetM3BoosterByID(boosterId)) UpdateUI(*row, true);
}

void QPreBoosterItem::UpdateUI(const QTableM3Booster::Entry& row, bool isRepeat) {
    boosterId = row.Id();
    // Switched on again at each update, because the branches for no boosters and for a chosen tile
    // below turn it off.
    if (engine::UiImage* bg = numImageBg.Get()) bg->SetEnabled(true);
    const int itemId = QGameTools::GetBoosterItemId(boosterId);
    if (auto item = QTableManager::Instance().GetItemByID(itemId); item && icon) {
        if (QNewResourceManager* resources = QNewResourceManager::Instance())
            if (auto sprite = resources->LoadFromAssetBundle<engine::Sprite>("common", item->Icon()))
                icon->SetOverrideSprite(sprite);
    }
    QM3UserData* data = M3Data();
    engine::GameObject* chooseParent = choose ? choose->Parent() : nullptr;
    // A missing record is shown as locked. Returning before the preference is written matters: the
    // first update after the unlock must still read 0 to play the clip. The choice is dropped too,
    // so a locked booster does not stay selected.
    if (!data || !data->IsBoosterUnlocked(boosterId)) {
        selected = false;
        Show(choose.Get(), false);
        Show(chooseBg.Get(), false);
        Show(chooseParent, false);
        Show(locked.Get(), true);
        if (icon) Show(&icon->Owner(), false);
        return;
    }

    base::Preferences& preferences = base::Preferences::Shared();
    const std::string key = SeenKey(boosterId);
    // Must be read before SetInt overwrites it. The mark is set even at a count of 0, so a booster
    // first seen unlocked with none held will not play the clip when some are added later.
    const int seen = preferences.GetInt(key, 0);
    const int count = BoosterCount(boosterId);
    preferences.SetInt(key, 1);

    float delay = 0.5f;
    if (seen == 0 && count > 0) {
        selected = false;
        if (num) num->SetText("x" + std::to_string(count));
        if (ani) ani->Play(kUnlockClip);
        DoAnimation(kUnlockSeconds);
        Show(buy.Get(), false);
        delay = kUnlockSeconds;
    } else {
        if (count <= 0) {
            if (num) Show(&num->Owner(), false);
            Show(buy.Get(), true);
            if (engine::UiImage* bg = numImageBg.Get()) bg->SetEnabled(false);
        } else {
            if (num) {
                // Up to 9 the number carries an x, from 10 on it stands alone: 9 gives x9 and 12
                // gives 12.
                num->SetText((count < 10 ? "x" : "") + std::to_string(count));
                Show(&num->Owner(), true);
            }
            Show(buy.Get(), false);
        }
        Show(chooseParent, true);
        Show(locked.Get(), false);
        if (icon) Show(&icon->Owner(), true);
    }
    // The done event follows after 1.6 seconds when the unlock clip was started, otherwise after
    // 0.5. The id is copied because boosterId may change during the wait, and the lambda does not
    // touch the item.
    if (!isRepeat) {
        const std::string id = boosterId;
        BehaviourExt::Delay(this, delay, [id] {
            if (QEventManager* bus = QEventManager::Instance())
                bus->Send(GameEvents::BoosterUnlockAnimationDone::Create(id));
        });
    }
    // During an unlimited period the remaining time replaces the whole number area, whatever the
    // count is.
    if (data->IsBoosterUnlimited(boosterId)) {
        Show(unlimited.Get(), true);
        Show(numRoot.Get(), false);
        if (unlimitedTimeLabel) unlimitedTimeLabel->SetText(data->BoosterUnlimitedTime(boosterId));
    } else {
        Show(unlimited.Get(), false);
        Show(numRoot.Get(), true);
    }
    // Sent right away, while the done event above is still waiting for its delay, so listeners
    // hear the start first.
    if (!isRepeat) GetEventComp().Send(GameEvents::PlayBoosterUnlockAnimation::Create(boosterId));
    Show(choose.Get(), selected);
    Show(chooseBg.Get(), selected);
    // Has to come after the count branches, which may just have shown the number again; a chosen
    // tile hides it.
    if (selected) {
        if (num) Show(&num->Owner(), false);
        if (engine::UiImage* bg = numImageBg.Get()) bg->SetEnabled(false);
    }
}

// The delayed lambda holds the button and not this item, and tests it in case it was destroyed
// during the wait.
void QPreBoosterItem::DoAnimation(float seconds) {
    if (engine::Button* target = button.Get()) target->SetInteractable(false);
    engine::Ref<engine::Button> target(button);
    BehaviourExt::Delay(this, seconds, [target] {
        if (target) target->SetInteractable(true);
    });
}

POMVALE_COMPONENT(QPreBoosterItem, "QPreBoosterItem", QComponentBase)
