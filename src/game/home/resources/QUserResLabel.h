#pragma once

#include "game/ui/overlays/QUserResourceTarget.h"

// A resource counter that follows the player record and counts up when an icon arrives.
// TODO(feature): the record's observable values and the count-up styles come with the resource bars.
class QUserResLabel : public QUserResourceTarget {};
