#include "game/match3/rules/QMsgUtil.h"

#include <exception>

#include "base/Log.h"
#include "game/config/QM3TableNames.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/QEraseMsgResponse.h"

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

namespace {

bool FlagOn(std::string_view row, std::string_view kind) {
    auto cell = QMsgUtil::GetMsgActionOfGroup(row, kind);
    if (!cell || cell->size() != QMsgUtil::TRUE.size()) return false;
    for (std::size_t i = 0; i < cell->size(); ++i) {
        char c = (*cell)[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != QMsgUtil::TRUE[i]) return false;
    }
    return true;
}

}  // namespace

bool QMsgUtil::ShouldNotifyOtherLv(std::string_view kind) { return FlagOn(GP_NOTIFY_OTHER_LEVEL, kind); }

bool QMsgUtil::ShouldNotifyNeighbor(std::string_view kind) { return FlagOn(GP_NOTIFY_NEIGHBOR, kind); }

QEraseMsgResponse& QMsgUtil::SendMsg(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                     QEraseMsgResponse& rsp) {
    if (!e) return rsp;
    auto cell = GetMsgAction(*e, msg.msg);
    if (!cell || cell->empty()) return rsp;
    if (*cell == GP_IGNORE) return rsp;
    QMsgAction action =
        *cell == QEraseDefine::MSG_DEFAULT ? FindDefaultAction(e->group()) : FindSpecialAction(*cell);
    // Each element reacts once per message group.
    if (!e->HandleMsg(msg.group_id)) return rsp;
    if (action == nullptr) {
        base::Log::Error("No msg action: " + *cell + ", group: " + std::string(base::EnumName(e->group())));
        return rsp;
    }
    action(e, msg, flow, rsp);
    return rsp;
}
