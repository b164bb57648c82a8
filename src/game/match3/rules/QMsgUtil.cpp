#include "game/match3/rules/QMsgUtil.h"

#include "base/Log.h"
#include "game/config/QTableManager.h"
#include "game/config/QM3TableNames.h"
#include "game/match3/model/QEraseElement.h"

#include <exception>

std::optional<std::string> QMsgUtil::GetMsgAction(const QEraseElement& e, std::string_view kind) {
    return GetMsgActionOfGroup(e.GetGroupString(), kind);
}

std::optional<std::string> QMsgUtil::GetMsgActionOfGroup(std::string_view group, std::string_view kind) {
    auto row = QTableManager::Instance().GetM3MsgByID(std::string(group));
    if (row == nullptr) return std::nullopt;
    int column = -1;
    try {
        column = QM3TableNames::GetMsgEnumByString(std::string(kind));
    } catch (const std::exception&) {
        // A kind without a column reaches no element, rather than ending the tick.
        return std::nullopt;
    }
    const auto& cells = row->strCol;
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) return std::nullopt;
    return cells[static_cast<std::size_t>(column)];
}

QEraseMsgHandleType QMsgUtil::MsgHandleType(const QEraseElement& e, std::string_view kind, int color) {
    auto action = GetMsgAction(e, kind);
    if (!action || action->empty()) return QEraseMsgHandleType::PASS;
    if (*action == GP_IGNORE) return QEraseMsgHandleType::IGNORE;
    return e.CanHandleMsgExt(kind, color) ? QEraseMsgHandleType::DEAL : QEraseMsgHandleType::IGNORE;
}
