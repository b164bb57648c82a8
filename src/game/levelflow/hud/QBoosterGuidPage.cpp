#include "game/levelflow/hud/QBoosterGuidPage.h"

POMVALE_COMPONENT(QMatch3::QBoosterGuidPage, "QMatch3.QBoosterGuidPage", QComponentBase)
