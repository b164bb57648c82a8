#include "game/home/QGameLogic.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentClass.h"
#include "game/home/QIntroHelper.h"
#include "game/ui/dialogs/QUIManager.h"

void QGameLogic::Update() {
    if (QIntroHelper::currentStep || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (QUIManager* manager = QUIManager::Existing()) manager->OnBackKey();
}

POMVALE_COMPONENT(QGameLogic, "QGameLogic", QLogicBase)
