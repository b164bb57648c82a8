#pragma once

#include "game/core/base/Singleton.h"

namespace QMatch3 {

// Owns the current level controller for the life of a play.
// TODO(feature): the level controller comes with the level flow; until then Init only creates it.
class QEraseManager : public Singleton<QEraseManager> {
public:
    static void Init() { Instance(); }
};

}  // namespace QMatch3
