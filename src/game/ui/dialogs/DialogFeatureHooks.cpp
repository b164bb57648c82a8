/*
 * Holds the one shared hook table, created on first use.
 */
#include "game/ui/dialogs/DialogFeatureHooks.h"

DialogFeatureHooks& DialogFeatureHooks::Current() {
    static DialogFeatureHooks hooks;
    return hooks;
}
