#pragma once

#include "game/core/base/QLogicBase.h"

// Keeps the player record: grants and costs of items, saving and loading.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QUserDataLogic : public QLogicBase {};
