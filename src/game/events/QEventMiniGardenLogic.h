#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the mini garden event.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QEventMiniGardenLogic : public QLogicBase {};
