/*
 * Defines the component entry for QMainShareDialog, whose methods are empty.
 */
#include "game/home/QMainShareDialog.h"

POMVALE_COMPONENT(QMainShareDialog, "QMainShareDialog", QGameDialogBase)
