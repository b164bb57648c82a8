#pragma once

#include <functional>

#include "game/config/QTableManager.h"

class QGameDialogBase;

// The energy check every level start dialog makes before it sends its play.
namespace StartGate {

// Game-time seconds now, by which the dialogs measure the guard after an energy refill.
double Now();
// Hides the dialog (kept alive) under the energy pop-up, and shows it again once that has closed.
void OpenEnergyDialog(QGameDialogBase& dialog);

// The play button of a start dialog without boosters (bonus, greedy-cave and save-Lily levels):
// nothing once it has started a play, within the guard after a refill, or without a level row;
// with enough energy it sends the level's play, else it waits under the energy pop-up.
void PlayLevel(QGameDialogBase& dialog, int levelId, const QTableLevel::Entry* levelEntry,
               double lastFillEnergyTime, bool& isStart);

}  // namespace StartGate
