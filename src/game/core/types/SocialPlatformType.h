#pragma once

#include "base/EnumNames.h"

// The social platform of a login; None is the device account. Count sizes per-platform arrays.
POMVALE_ENUM(SocialPlatformType, int, None = 0, Facebook = 1, Apple = 2, Count = 3)
