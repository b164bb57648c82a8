/*
 * Registers the tournament logic as a component on top of QLogicBase.
 */
#include "game/events/tournament/QEventTournamentLogic.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(GameEvents::tournament::QEventTournamentLogic, "GameEvents.tournament.QEventTournamentLogic", QLogicBase)
