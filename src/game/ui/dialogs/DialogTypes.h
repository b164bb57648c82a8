#pragma once

#include "base/EnumNames.h"

// What kind of dialog a template describes: pop-ups hide the home screen while they are open.
POMVALE_ENUM(DialogTypes, int, None = 0, Popup = 1)
