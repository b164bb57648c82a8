#pragma once

#include "game/match3/rules/QSegmentConfig.h"

// Where the board reads its timing constants: the values the scene installed, else the defaults.
// Nothing is built before the first read, so no engine object is needed at static initialisation.
class QEraseConfig {
public:
    QEraseConfig() = delete;

    static const QSegmentConfig& segConfig() { return QSegmentConfig::Current(); }
};
