#pragma once

#include "base/EnumNames.h"

// Which copy of the player record wins after a cloud sign-in: the cloud copy, the device copy, or both
// merged after a conflict. The version map of the record aliases it.
POMVALE_ENUM(RecordMergeResult, int, None = 0, UseServer = 1, UseLocal = 2, Conflict = 3)
