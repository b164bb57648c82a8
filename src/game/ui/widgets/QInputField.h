#pragma once

#include "engine/gui/InputField.h"
#include "engine/scene/ComponentClass.h"

// The text input of the game's dialogs (redeem codes, names): a limit in characters, listeners of
// each change, and the text. The toolkit's field already keeps its caret and selection within the
// text, so there is no out-of-range update to recover from here.
class QInputField : public engine::InputField {
public:
    static void Describe(engine::ClassBuilder<QInputField>&) {}
};
