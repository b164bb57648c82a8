#pragma once

#include "game/core/base/QLogicBase.h"

// Asks for the advertising-tracking permission before ads that need it.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QIosIdfaLogic : public QLogicBase {};
