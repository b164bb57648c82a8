#include "game/online/QSocialLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QSocialLogic, "QSocialLogic", QLogicBase)
