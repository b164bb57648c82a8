/*
 * Switches between child objects drawn for different languages, leaving one active. Start
 * registers for language changes and then applies the language in use, or the saved one while the
 * localization is not yet initialised. Apply matches the code against the children's names, and
 * OnDestroy removes the registration.
 */
#include "game/ui/localization/QLocalizationImageRoot.h"

#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/ui/localization/LanguageSettings.h"

POMVALE_COMPONENT(QLocalizationImageRoot, "QLocalizationImageRoot", QComponentBase)

void QLocalizationImageRoot::Start() {
    auto* manager = QLocalizationManager::Instance();
    if (!manager) return;
    // Held as a Ref because a callback already copied for a running language change can outlive
    // this component.
    engine::Ref<QLocalizationImageRoot> self(this);
    _callback = manager->AddLanguageChange([self](const std::string& code) {
        if (auto* root = self.Get()) root->Apply(code);
    });
    // Before the localisation is ready its language says nothing yet: the device settings' saved
    // one is what the game is about to start in.
    const LanguageSettings& settings = LanguageSettings::Current();
    // The hook may be unset, in which case the manager's language is used even before Init.
    const bool fromSettings = !QLocalizationManager::IsInited() && settings.savedLanguage;
    Apply(fromSettings ? settings.savedLanguage() : manager->CurrentLang());
}

void QLocalizationImageRoot::Apply(const std::string& code) {
    // The choice is made in full before a child is touched, so a code without a match leaves the
    // active states as they were.
    engine::GameObject* chosen = nullptr;
    for (engine::GameObject* child : SceneObject().Children()) {
        const std::string name = base::ToUpperInvariant(child->Name());
        // A prefix test on the upper-cased name: "de_title" becomes "DE_TITLE" and matches "DE".
        // The code itself is not converted, so it must arrive in upper case. The first match in
        // child order wins.
        if (name.rfind(code, 0) != 0) continue;
        // "CHS" also begins with "CH", so without this test a "CHS_title" placed first would be
        // taken for "CH".
        if (code == "CH" && name.rfind("CHS", 0) == 0) continue;
        chosen = child;
        break;
    }
    if (!chosen) return;
    for (engine::GameObject* child : SceneObject().Children()) child->SetActive(child == chosen);
}

void QLocalizationImageRoot::OnDestroy() {
    if (auto* manager = QLocalizationManager::Existing(); manager && _callback) manager->RemoveLanguageChange(_callback);
    _callback = 0;
    QComponentBase::OnDestroy();
}
