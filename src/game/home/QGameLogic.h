#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the application flow: the first level or the home screen, day changes, quitting.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QGameLogic : public QLogicBase {};
