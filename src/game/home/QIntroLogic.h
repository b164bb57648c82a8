#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the tutorial.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QIntroLogic : public QLogicBase {};
