/*
 * Turns taps on the settings panel into changed settings and redraws its pairs of on and off
 * widgets. Taps for music, sound and vibration just write to QGameSettings; their pairs are
 * redrawn by the event listeners set up in Start. The hint lives in the player's match-3 data and
 * has no listener here, so SetHint saves it and then redraws its pair directly. Restart and quit
 * share one path: this panel is popped first, then the confirmation is pushed, and its callback
 * sends the exit event.
 */
#include "game/levelflow/dialogs/QGameSettingDialog.h"

#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/LevelEndEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/dialogs/QGameConfirmDialog.h"
#include "game/playerdata/QGameSettings.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"

namespace {

// Keeps the two widgets opposite: enabled shows the first and hides the second. Either may be
// empty, and the other is still set.
void ShowPair(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
              bool enabled) {
    if (engine::GameObject* object = on.Get()) object->SetActive(enabled);
    if (engine::GameObject* object = off.Get()) object->SetActive(!enabled);
}

QGameSettings* Settings() { return QGameSettings::Existing(); }

}  // namespace

void QGameSettingDialog::Init(engine::GameObject* settingBtn) {
    if (!settingBtn || !root) return;
    // Measured in the space above this dialog: Init runs while the open clip still scales it.
    const glm::vec3 world = settingBtn->GetTransform().Position();
    engine::GameObject* above = Owner().Parent();
    // A dialog without a parent has no space above it to convert into, so the world position is
    // used as it is.
    const glm::vec3 local = above ? above->GetTransform().InverseTransformPoint(world) : world;
    if (auto* rect = root->GetComponent<engine::RectTransform>()) {
        // With both anchors in the middle, the anchored position is an offset from the centre.
        // Taking off the dialog's own local position makes that offset relative to the dialog: a
        // button at (300, 800) under a dialog at (0, 100) puts root at (300, 700).
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect->SetAnchoredPosition(glm::vec2(local) - glm::vec2(GetTransform().LocalPosition()));
    }
}

void QGameSettingDialog::Start() {
    QGameDialogBase::Start();
    // The listeners hold a Ref instead of this, and test it before touching a widget, so an event
    // that arrives after the dialog is gone does nothing.
    engine::Ref<QGameSettingDialog> self(this);
    GetEventComp().Listen<QSettingEvents::MusicEnabled>([self](QSettingEvents::MusicEnabled* event) {
        if (self && event) ShowPair(self->musicOn, self->musicOff, event->enabled);
    });
    GetEventComp().Listen<QSettingEvents::SoundEnabled>([self](QSettingEvents::SoundEnabled* event) {
        if (self && event) ShowPair(self->soundOn, self->soundOff, event->enabled);
    });
    GetEventComp().Listen<QSettingEvents::VibrationsEnabled>(
        [self](QSettingEvents::VibrationsEnabled* event) {
            if (self && event) ShowPair(self->vibrationsOn, self->vibrationsOff, event->enabled);
        });
    // Sets the first state of the hint pair, since no event will do it.
    SetHintToggle();
}

// Leaves the widgets alone: the pair turns when MusicEnabled arrives. The sound and vibration
// handlers below work the same way.
void QGameSettingDialog::OnMusicON() {
    PlaySound("ui_switch_on");
    if (QGameSettings* settings = Settings()) settings->SetMusicEnabled(true);
}
void QGameSettingDialog::OnMusicOff() {
    PlaySound("ui_switch_off");
    if (QGameSettings* settings = Settings()) settings->SetMusicEnabled(false);
}
void QGameSettingDialog::OnSoundOn() {
    PlaySound("ui_switch_on");
    if (QGameSettings* settings = Settings()) settings->SetSoundEnabled(true);
}
void QGameSettingDialog::OnSoundOff() {
    PlaySound("ui_switch_off");
    if (QGameSettings* settings = Settings()) settings->SetSoundEnabled(false);
}
void QGameSettingDialog::OnVibrationsOn() {
    PlaySound("ui_switch_on");
    if (QGameSettings* settings = Settings()) settings->SetVibrationsEnabled(true);
}
void QGameSettingDialog::OnVibrationsOff() {
    PlaySound("ui_switch_off");
    if (QGameSettings* settings = Settings()) settings->SetVibrationsEnabled(false);
}
void QGameSettingDialog::OnHIntOn() { SetHint(true); }
void QGameSettingDialog::OnHIntOff() { SetHint(false); }

void QGameSettingDialog::SetHint(bool enabled) {
    PlaySound(enabled ? "ui_switch_on" : "ui_switch_off");
    QGameRuntime* runtime = QGameRuntime::Existing();
    // Saved before the redraw, because SetHintToggle reads the value back from the user data.
    if (runtime && runtime->UserData()) runtime->UserData()->m3UserData().SetIsHintEnable(enabled);
    SetHintToggle();
    CommonUtils::Prompt(enabled ? "TID_UI_GAME_HINT_ON" : "TID_UI_GAME_HINT_OFF");
}

void QGameSettingDialog::SetHintToggle() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    QGameRuntime* runtime = QGameRuntime::Existing();
    // A missing runtime or missing user data counts as off.
    const bool saved = runtime && runtime->UserData() && runtime->UserData()->m3UserData().isHintEnable();
    // In the editor the pair shows on, whatever the saved value is.
    ShowPair(hintOn, hintOff, (manager && manager->isEditor) || saved);
}

void QGameSettingDialog::OnRestart() { AskThenExit(true); }
void QGameSettingDialog::OnQiut() { AskThenExit(false); }

void QGameSettingDialog::AskThenExit(bool restart) {
    QUIManager* manager = dialogManager();
    // Captures the flag by value and nothing of this panel, which may be gone by the time the
    // player answers. The stack is looked up again for the same reason.
    auto ask = [restart] {
        QUIManager* stack = QUIManager::Instance();
        auto* confirm =
            stack ? dynamic_cast<QGameConfirmDialog*>(stack->PushDialog("otherui", "Main_Level_Exit_Notice"))
                  : nullptr;
        if (!confirm) return;
        confirm->Init(
            [restart] {
                // Nothing is sent until the confirmation runs this callback: restart true gives
                // RESTART, false gives MANUALLY_EXIT.
                if (QEventManager* bus = QEventManager::Instance())
                    bus->Send(GameEvents::EraseExitManually::Create(
                        restart ? QEraseExitOption::RESTART : QEraseExitOption::MANUALLY_EXIT));
            },
            {});
    };
    // The question normally waits for the pop. Without a stack, or when the pop is refused, it is
    // asked at once, so the tap is not lost.
    if (!manager || !manager->PopDialog(this, ask)) ask();
}

POMVALE_COMPONENT(QGameSettingDialog, "QGameSettingDialog", QGameDialogBase)
