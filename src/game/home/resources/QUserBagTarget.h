#pragma once

#include "game/ui/overlays/QUserResourceTarget.h"

// The bag button: where icons of items other than coins, gems and energy land.
class QUserBagTarget : public QUserResourceTarget {};
