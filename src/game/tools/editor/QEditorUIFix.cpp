/*
 * Registers QEditorUIFix as a component based on QComponentBase.
 */
#include "game/tools/editor/QEditorUIFix.h"

POMVALE_COMPONENT(QEditorUIFix, "QEditorUIFix", QComponentBase)
