#pragma once

#include "base/EnumNames.h"

// Why the store service could not complete a purchase.
POMVALE_ENUM(IapBuyError, int, None = 0, NotInitialized = 1, NoProduct = 2, NetWorkError = 3)
