/*
 * Declares a panel whose switches are pairs of objects, one for on and one for off, and whose taps
 * arrive through methods registered by name in Describe. The music, sound and vibration handlers
 * write a setting and leave the redraw to listeners; the hint handlers go through SetHint, which
 * does both. Restart and quit differ only in the flag they give AskThenExit.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The small settings panel of a running level, opened from the HUD's settings button: music,
// sound, vibration and the move hint, and restart or quit after the give-up confirmation.
class QGameSettingDialog : public QGameDialogBase {
public:
    // Each string is the name a member is registered under. Renaming the C++ member does not
    // change it, so the spellings here, OnHIntOn and OnQiut among them, must keep matching
    // whatever looks them up.
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("root", &QGameSettingDialog::root);
        c.Field("musicOn", &QGameSettingDialog::musicOn);
        c.Field("musicOff", &QGameSettingDialog::musicOff);
        c.Field("soundOn", &QGameSettingDialog::soundOn);
        c.Field("soundOff", &QGameSettingDialog::soundOff);
        c.Field("hintOn", &QGameSettingDialog::hintOn);
        c.Field("hintOff", &QGameSettingDialog::hintOff);
        c.Field("vibrationsOn", &QGameSettingDialog::vibrationsOn);
        c.Field("vibrationsOff", &QGameSettingDialog::vibrationsOff);
        c.Method("OnMusicON", &QGameSettingDialog::OnMusicON);
        c.Method("OnMusicOff", &QGameSettingDialog::OnMusicOff);
        c.Method("OnSoundOn", &QGameSettingDialog::OnSoundOn);
        c.Method("OnSoundOff", &QGameSettingDialog::OnSoundOff);
        c.Method("OnVibrationsOn", &QGameSettingDialog::OnVibrationsOn);
        c.Method("OnVibrationsOff", &QGameSettingDialog::OnVibrationsOff);
        c.Method("OnHIntOn", &QGameSettingDialog::OnHIntOn);
        c.Method("OnHIntOff", &QGameSettingDialog::OnHIntOff);
        c.Method("OnRestart", &QGameSettingDialog::OnRestart);
        c.Method("OnQiut", &QGameSettingDialog::OnQiut);
        c.Method("OnBg", &QGameSettingDialog::OnBg);
    }

    // The panel opens at the settings button.
    void Init(engine::GameObject* settingBtn);
    void OnMusicON();
    void OnMusicOff();
    void OnSoundOn();
    void OnSoundOff();
    void OnVibrationsOn();
    void OnVibrationsOff();
    void OnHIntOn();
    void OnHIntOff();
    void OnRestart();
    void OnQiut();
    // Closes without asking, unlike restart and quit.
    void OnBg() { OnClose(); }
    // Redraws the hint pair from the saved value; it changes nothing in the player's data.
    void SetHintToggle();

    // The part that Init moves to the button; the dialog's own transform stays where it is.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> musicOn;
    engine::Ref<engine::GameObject> musicOff;
    engine::Ref<engine::GameObject> soundOn;
    engine::Ref<engine::GameObject> soundOff;
    engine::Ref<engine::GameObject> hintOn;
    engine::Ref<engine::GameObject> hintOff;
    engine::Ref<engine::GameObject> vibrationsOn;
    engine::Ref<engine::GameObject> vibrationsOff;

protected:
    void Start() override;

private:
    void SetHint(bool enabled);
    // True asks for a restart, false for leaving the level.
    void AskThenExit(bool restart);
};
