#pragma once

#include "base/EnumNames.h"

// Whether the developer read-out of the dialog stack reports a push or a pop.
POMVALE_ENUM(UIINFO_MODE, int, pushDlg = 0, popDlg = 1)
