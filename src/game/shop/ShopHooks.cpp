// The shop's answers to what the folders below it ask: whether a super sale is open.
#include "game/gametools/QGameToolsServices.h"
#include "game/shop/supersale/QSuperSaleHelper.h"

namespace {

[[maybe_unused]] const bool kFillsLowerHooks = [] {
    QGameToolsServices::SetSuperSaleOpen(&QSuperSaleHelper::IsOpen);
    return true;
}();

}  // namespace
