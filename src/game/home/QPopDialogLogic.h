#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the queue of pop-ups that follow each outcome.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QPopDialogLogic : public QLogicBase {};
