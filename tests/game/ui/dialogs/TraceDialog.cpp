/*
 * Registers TraceDialog by name so that test templates can create it.
 */
#include "game/ui/dialogs/TraceDialog.h"

#include "engine/scene/ComponentClass.h"

POMVALE_COMPONENT(uitest::TraceDialog, "TraceDialog", QGameDialogBase)
