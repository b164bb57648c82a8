/*
 * Seeds the reward generator on Awake, after the base logic has woken.
 */
#include "game/home/rewards/QDropLogic.h"

#include "engine/scene/ComponentClass.h"
#include "game/home/rewards/QDropHelper.h"

void QDropLogic::Awake() {
    QLogicBase::Awake();
    QDropHelper::Init();
}

POMVALE_COMPONENT(QDropLogic, "QDropLogic", QLogicBase)
