#pragma once

#include "game/core/base/QLogicBase.h"

// Signs the player in to the backend and settles the player record with the cloud copy.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QBackendLoginLogic : public QLogicBase {};
