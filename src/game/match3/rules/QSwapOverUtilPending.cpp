// TODO(feature): the swap actions and their registry come with the swap combinations. Until then
// every pair plays as "Default": a move when the swap made a match, a swap back otherwise.

#include "game/match3/rules/QEraseMsgResponse.h"
#include "game/match3/rules/QSwapOverUtil.h"

QEraseMsgResponse& QSwapOverUtil::DoSwap(const QEraseElementPtr& /*from*/, const QEraseElementPtr& /*to*/,
                                         const QEraseMsgList& patterns, QEraseFlow& /*bundle*/,
                                         QEraseMsgResponse& rsp) {
    if (patterns.empty()) return rsp.SwapBack();
    return rsp.SwapReversible().Pattern(patterns);
}

QSwapOverUtil::QSwapAction QSwapOverUtil::FindAction(std::string_view /*name*/) { return nullptr; }
