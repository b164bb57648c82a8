/*
 * Shows the sprite that belongs to the current language on the UiImage beside the component. Start
 * finds the image, registers for language changes, then applies the first language itself; later
 * switches arrive through the callback and end in the same Apply. OnDestroy undoes the
 * registration and takes the sprites off the image.
 */
#include "game/ui/localization/QLocalizationImage.h"

#include "base/Text.h"
#include "engine/gui/UiImage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/ui/localization/LanguageSettings.h"
#include "game/ui/resources/QNewResourceManager.h"

POMVALE_COMPONENT(QLocalizationImage, "QLocalizationImage", QComponentBase)

void QLocalizationImage::Describe(engine::ClassBuilder<QLocalizationImage>& c) {
    c.Field("imageName", &QLocalizationImage::imageName);
}

void QLocalizationImage::Start() {
    _image = SceneObject().GetComponent<engine::UiImage>();
    auto* manager = QLocalizationManager::Instance();
    if (!manager) return;
    // The manager keeps this callback, and a language change walks a copy of its list, so the
    // callback may still run after this component is gone. The Ref is checked on each run for that
    // reason; a bare this pointer would dangle.
    engine::Ref<QLocalizationImage> self(this);
    _callback = manager->AddLanguageChange([self](const std::string& code) {
        if (auto* image = self.Get()) image->Apply(code);
    });
    // The device settings' language, the one the player chose; a tool without the settings shows
    // the manager's.
    const LanguageSettings& settings = LanguageSettings::Current();
    std::optional<std::string> chosen = settings.chosenLanguage ? settings.chosenLanguage() : std::nullopt;
    Apply(chosen ? *chosen : manager->CurrentLang());
}

void QLocalizationImage::Apply(const std::string& code) {
    engine::UiImage* image = _image.Get();
    auto* resources = QNewResourceManager::Instance();
    if (!image || !resources) return;
    // Bundle and sprite names use the code in lower case: with imageName "title", code "DE" loads
    // "title_de" from "localize_de", then tries "title_en" from "localize_en".
    const std::string lower = base::ToLowerInvariant(code);
    auto sprite = resources->LoadFromAssetBundle<engine::Sprite>(std::string(QLocalizationManager::LOCALIZE_BUNDLE_PFX) + lower,
                                                                 imageName + "_" + lower);
    // For the default language the second lookup would repeat the first, so it is skipped.
    if (!sprite && code != QLocalizationManager::DEFAULT_LANG)
        sprite = resources->LoadFromAssetBundle<engine::Sprite>(std::string(QLocalizationManager::LOCALIZE_BUNDLE_PFX) + "en",
                                                                imageName + "_en");
    if (!sprite) return;
    image->SetOverrideSprite(sprite);
    // Sizing comes after the override is set, so that it works with the new sprite rather than the
    // previous one.
    image->SetNativeSize();
}

void QLocalizationImage::OnDestroy() {
    // The manager may already be gone at teardown, so Existing is asked and null accepted. A zero
    // handle means Start never registered, since the manager's ids begin at 1.
    if (auto* manager = QLocalizationManager::Existing(); manager && _callback) manager->RemoveLanguageChange(_callback);
    _callback = 0;
    if (auto* image = _image.Get()) {
        image->SetSprite(nullptr);
        image->SetOverrideSprite(nullptr);
    }
    QComponentBase::OnDestroy();
}
