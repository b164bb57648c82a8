/*
 * Provides the one PromptLayerHooks object, created on first use and shared by reference among its
 * callers.
 */
#include "game/ui/overlays/PromptLayerHooks.h"

PromptLayerHooks& PromptLayerHooks::Current() {
    static PromptLayerHooks hooks;
    return hooks;
}
