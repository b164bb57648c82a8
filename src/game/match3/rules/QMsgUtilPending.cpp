// TODO(feature): the reaction registries and the reactions come with the message dispatch and
// the piece reactions. Until then a plain piece is erased by its "default", the placeholder of an
// empty square does nothing, "ignore" and "hold" take the message without reacting, and every
// other cell text finds no reaction (and says so in the log).

#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QMsgUtil.h"
#include "game/match3/rules/QPredefinedAnim.h"
#include "game/match3/rules/QSegmentConfig.h"

QMsgUtil::QMsgAction QMsgUtil::FindDefaultAction(QElementGroup group) {
    switch (group) {
        case QElementGroup::NORMAL:
            return &QMsgUtil::Normal;
        case QElementGroup::EMPTY:
            return &QMsgUtil::Empty;
        default:
            return nullptr;
    }
}

QMsgUtil::QMsgAction QMsgUtil::FindSpecialAction(std::string_view name) {
    if (name == GP_IGNORE || name == GP_HOLD) return &QMsgUtil::Ignore;
    return nullptr;
}

void QMsgUtil::Empty(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&, QEraseMsgResponse&) {}

void QMsgUtil::Ignore(const QEraseElementPtr&, const QEraseMsg&, QEraseFlow&, QEraseMsgResponse&) {}

void QMsgUtil::Normal(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp) {
    rsp.Erase(e);
    rsp.Animate(
        flow.prefinedAnim().NormalErase(e, 0.0f, msg.name != PatternName::NONE, flow.comboEraseRound()));
    rsp.BlockCell(e->coordinate(), static_cast<int>(QSegmentConfig::Current().Normal_Element_Erase_Seg));
}
