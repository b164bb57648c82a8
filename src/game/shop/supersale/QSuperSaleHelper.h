#pragma once

#include <memory>

#include "game/config/tables/QTableSuperSale.h"

class QSuperSaleData;

// Whether a super sale is on now, and which table row it sells.
class QSuperSaleHelper {
public:
    static constexpr int SuperSaleDuration = 7200;

    // False without trusted server time or without a player record.
    static bool IsOpen();
    // The tier-th row, counted from 1, among the rows of the group, in table order.
    static std::shared_ptr<const QTableSuperSale::Entry> GetSuperSaleCfg(int group, int tier);
    // The row of the sale now on the player's ladder.
    static std::shared_ptr<const QTableSuperSale::Entry> CurrentCfg();
    static QSuperSaleData* Data();
};
