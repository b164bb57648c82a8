/*
 * Registers the component; the header's filter rejects every point.
 */
#include "game/ui/widgets/QEventPass.h"

POMVALE_COMPONENT(QEventPass, "QEventPass", engine::Component)
