#include "game/platform/QRatingLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(QRatingLogic, "QRatingLogic", QLogicBase)
