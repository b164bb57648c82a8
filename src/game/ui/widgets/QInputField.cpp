/*
 * Registers the text field; its behaviour comes from engine::InputField.
 */
#include "game/ui/widgets/QInputField.h"

POMVALE_COMPONENT(QInputField, "QInputField", engine::InputField)
