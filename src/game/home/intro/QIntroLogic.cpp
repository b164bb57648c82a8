#include "game/home/intro/QIntroLogic.h"

#include "engine/scene/ComponentClass.h"
#include "game/home/intro/QIntroBase.h"

void QIntroLogic::registerEvents() {
    // TODO(feature): the listeners land in the next change.
}

QIntroBase* QIntroLogic::TempFinishedIntro() const { return _tempFinishedIntro.Get(); }

POMVALE_COMPONENT(QIntroLogic, "QIntroLogic", QLogicBase)
