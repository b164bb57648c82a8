#pragma once

#include "game/core/base/QLogicBase.h"

// Plays music and sounds as the game asks for them.
// TODO(feature): its listeners come with its feature; until then it registers nothing.
class QAudioLogic : public QLogicBase {};
