#pragma once

#include "game/core/base/QLogicBase.h"

// Runs purchases through the store service.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QIAPStoreLogic : public QLogicBase {};
