#include "game/match3/rules/QSwapOverUtil.h"

#include <exception>
#include <set>

#include "base/Log.h"
#include "game/config/QM3TableNames.h"
#include "game/config/QTableManager.h"

std::string QSwapOverUtil::GetActionName(std::string_view f, std::string_view t) {
    auto row = QTableManager::Instance().GetM3SwapByID(std::string(f));
    if (row == nullptr) return std::string(DEFAULT_ACTION);
    int column = -1;
    try {
        column = QM3TableNames::GetSwapEnumByString(std::string(t));
    } catch (const std::exception& error) {
        // Groups without a column of their own swap by the default rule instead of throwing. The
        // move search asks for every pair, so each such group is reported once.
        static std::set<std::string, std::less<>> reported;
        if (reported.emplace(t).second) base::Log::Error(std::string("No swap column: ") + error.what());
        return std::string(DEFAULT_ACTION);
    }
    const auto& cells = row->strCol;
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size() ||
        cells[static_cast<std::size_t>(column)].empty())
        return std::string(DEFAULT_ACTION);
    return cells[static_cast<std::size_t>(column)];
}
