/*
 * Keeps one global pointer to the registered play and answers the static reads through it, giving
 * false or null while no play is set.
 */
#include "game/match3/model/QEraseCurrentPlay.h"

namespace {
QEraseCurrentPlay* current = nullptr;
}

QEraseCurrentPlay* QEraseCurrentPlay::Get() { return current; }

void QEraseCurrentPlay::Set(QEraseCurrentPlay* play) { current = play; }

bool QEraseCurrentPlay::CurrentIsJamGoal() { return current != nullptr && current->IsJamGoal(); }

bool QEraseCurrentPlay::CurrentIsEditor() { return current != nullptr && current->IsEditor(); }

QEraseFlow* QEraseCurrentPlay::CurrentFlow() { return current != nullptr ? current->Flow() : nullptr; }
