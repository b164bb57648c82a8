#pragma once

#include "game/home/resources/QUserResourceTarget.h"

// The bag button: where icons of items other than coins, gems and energy land.
class QUserBagTarget : public QUserResourceTarget {};
