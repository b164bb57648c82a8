/*
 * Fills the grid with one button per entry of QGameConfig::LanguageSupported, in that order, and
 * reuses buttons between passes. UpdateUI first queues the grid's existing buttons in _pools;
 * GetLanguageButton then hands them out and clones the hidden template once the queue is empty.
 * InitLanguageBtn names each one, gives it a single click listener and shows its lit or plain
 * face. A click goes to SelectLanguage, which stores the choice, runs UpdateUI again and closes
 * the dialog.
 */
#include "game/collection/settings/QMainLanguageDialog.h"

#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/config/QGameConfig.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/core/utils/CommonUtilsText.h"
#include "game/playerdata/QGameSettings.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/localization/QLocalizationManager.h"

POMVALE_COMPONENT(QMainLanguageDialog, "QMainLanguageDialog", QGameDialogBase)

namespace {

// A missing child or label is skipped without error, and a null text changes visibility alone.
void ShowFace(engine::GameObject& button, const char* child, bool shown, const std::string* text = nullptr) {
    engine::GameObject* face = button.Find(child);
    if (!face) return;
    face->SetActive(shown);
    if (!text) return;
    if (auto* label = face->GetComponent<engine::UiText>()) label->SetText(*text);
}

}  // namespace

void QMainLanguageDialog::Start() {
    QGameDialogBase::Start();
    _pools.clear();
    if (languageBtn) languageBtn->Owner().SetActive(false);
    UpdateUI();
}

void QMainLanguageDialog::UpdateUI() {
    engine::GameObject* grid = languageGrid.Get();
    if (!grid) return;
    for (engine::GameObject* child : grid->Children()) {
        auto* button = child->GetComponent<engine::Button>();
        // The template sits out, or it would be handed out as a language. If the grid starts with
        // just the template, the first pass makes fourteen copies and the next pass reuses them.
        if (button && button != languageBtn.Get()) _pools.emplace_back(button);
    }
    const std::string current = QLocalizationManager::Instance()->CurrentLang();
    for (const auto& [code, name] : QGameConfig::LanguageSupported) {
        engine::Button* button = GetLanguageButton();
        if (!button) return;
        // Case is ignored here, so a current language of "en" still lights the EN button.
        InitLanguageBtn(*button, name, code, CommonUtils::IsStringAbsoluteEqualIgnoreCase(code, current));
    }
}

engine::Button* QMainLanguageDialog::GetLanguageButton() {
    while (!_pools.empty()) {
        engine::Ref<engine::Button> pooled = _pools.front();
        _pools.pop_front();
        if (pooled) return pooled.Get();
    }
    if (!languageBtn || !languageGrid) return nullptr;
    engine::GameObject& copy = engine::Instantiate(languageBtn->Owner(), languageGrid.Get());
    CommonUtils::Normalize(copy.GetTransform());
    // Start switched the template off, and a clone begins in the same state.
    copy.SetActive(true);
    return copy.GetComponent<engine::Button>();
}

void QMainLanguageDialog::InitLanguageBtn(engine::Button& btn, const std::string& languageName,
                                          const std::string& languageCode, bool isSelected) {
    engine::Ref<engine::Button> ref(&btn);
    // Drops this button's old entry and those of dead buttons, so _clicks does not grow with each
    // pass.
    std::erase_if(_clicks, [&](const auto& entry) { return !entry.first || entry.first == ref; });
    btn.OnClick().DisconnectAll();
    engine::Ref<QMainLanguageDialog> self(this);
    _clicks.emplace_back(ref, btn.OnClick().Connect([self, languageCode] {
        if (self) self->SelectLanguage(languageCode);
    }));
    engine::GameObject& owner = btn.Owner();
    owner.SetName(languageCode);  // the list's buttons go by their languages
    ShowFace(owner, "Text1", isSelected, &languageName);
    ShowFace(owner, "Text2", !isSelected, &languageName);
    ShowFace(owner, "Bg1", isSelected);
    ShowFace(owner, "Bg2", !isSelected);
}

void QMainLanguageDialog::SelectLanguage(const std::string& languageCode) {
    QGameSettings& settings = *QGameSettings::Instance();
    // Picking the current language again leaves the list open.
    if (languageCode == settings.currentLanguage()) return;
    settings.SetCurrentLanguage(languageCode);
    GetEventComp().Send(GameEvents::PromptShowTip::Create(
        QLocalizationManager::Instance()->Translate("TID_UI_SETTING_LANGUAGE_SWITCHED")));
    UpdateUI();
    CloseDialog();
}
