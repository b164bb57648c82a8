#pragma once

#include <functional>

class QGameDialogBase;

// The energy check every level start dialog makes before it sends its play.
namespace StartGate {

// Game-time seconds now, by which the dialogs measure the guard after an energy refill.
double Now();
// Hides the dialog (kept alive) under the energy pop-up, and shows it again once that has closed.
void OpenEnergyDialog(QGameDialogBase& dialog);

}  // namespace StartGate
