#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the timed super sale.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QSuperSaleLogic : public QLogicBase {};
