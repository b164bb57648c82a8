/*
 * Holds the single hook set, built on the first call.
 */
#include "game/platform/PlatformHooks.h"

QPlatformHooks& QPlatformHooks::Current() {
    static QPlatformHooks hooks;
    return hooks;
}
