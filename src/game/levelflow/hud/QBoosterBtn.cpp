#include "game/levelflow/hud/QBoosterBtn.h"

#include "base/Random.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/render/Sprite.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace QMatch3 {

void QBoosterBtn::Init(QEraseGameDialog* dialog, std::shared_ptr<const QTableM3Booster::Entry> entry,
                       bool isEditor) {
    _dialog = dialog;
    _entry = std::move(entry);
    _boosterId = _entry ? _entry->Id() : std::string();
    _isEditor = isEditor;
    UpdateBooster();
}

std::string QBoosterBtn::CountText(int count) {
    if (count <= 0) return {};
    if (count < 10) return "x" + std::to_string(count);
    return std::to_string(count);
}

int QBoosterBtn::BoosterCount() const {
    // TODO(feature): the owned and temporary counts come with the match-3 player record.
    return 0;
}

void QBoosterBtn::UpdateBooster() {
    if (!_origin && _entry) {
        if (QNewResourceManager* resources = QNewResourceManager::Instance())
            _origin = resources->LoadFromAssetBundle<engine::Sprite>("common", _entry->Icon());
        if (engine::UiImage* image = icon.Get(); image && _origin) image->SetOverrideSprite(_origin);
    }
    if (engine::UiImage* background = numImageBg.Get()) background->SetEnabled(true);
    engine::UiText* label = num.Get();
    if (_isEditor) {
        if (engine::GameObject* lock = locked.Get()) lock->SetActive(false);
        if (label) {
            label->SetText("x" + std::to_string(base::Random::Shared().Range(1, 10)));
            label->Owner().SetActive(true);
        }
        if (engine::GameObject* badge = buy.Get()) badge->SetActive(false);
        return;
    }
    const int count = BoosterCount();
    if (label) {
        label->SetText(CountText(count));
        label->Owner().SetActive(count >= 1);
    }
    if (engine::GameObject* badge = buy.Get()) badge->SetActive(count < 1);
    if (engine::UiImage* background = numImageBg.Get(); background && count < 1)
        background->SetEnabled(false);
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QBoosterBtn, "QMatch3.QBoosterBtn", QComponentBase)
