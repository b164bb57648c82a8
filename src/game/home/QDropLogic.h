#pragma once

#include "game/core/base/QLogicBase.h"

// Grants drops and rewards with their labels and flying icons.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QDropLogic : public QLogicBase {};
