#pragma once

#include "game/core/base/QLogicBase.h"

// Runs the super sale's ladder: gem shortages may open a sale, a purchase moves it on, and a
// once-a-second tick climbs bought tiers and picks the next sale when a window ends.
// TODO(feature): the sale's dialog ("Main_Super_Sale_Dialog", QMainSuperSaleDialog with its struck
// full price and countdown) and its home button (QSuperSaleButton) are not built yet.
class QSuperSaleLogic : public QLogicBase {
public:
    void registerEvents() override;
    void Tick();

private:
    void OnTrigger();
    void OnBuy();
    void OnPrivilege();
    void SendStateChanged();
};
