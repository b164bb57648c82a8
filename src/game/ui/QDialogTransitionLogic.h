#pragma once

#include "game/core/base/QLogicBase.h"

// Plays the transitions between dialogs.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QDialogTransitionLogic : public QLogicBase {};
