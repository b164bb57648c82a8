#pragma once

#include <string>
#include <string_view>

#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"

class QEraseFlow;
class QEraseMsgResponse;

// Swap combinations by the swap table m3_swap: for the group of the moved piece and the group of
// the other, the action the swap sets off. The action writes the swap's verdict, its messages,
// erases, blocks and animations into the move's response. Any action but "Default" makes a move
// by itself, which the possible-move and hint search rely on.
class QSwapOverUtil {
public:
    QSwapOverUtil() = delete;

    // The moved piece (already standing in the cell it was swapped into), the other piece, the
    // match messages the swap made, the flow and the response.
    using QSwapAction = void (*)(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                 const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);

    // How a square special combines with a line or a bomb: baseCount targets get msg, extraCount
    // more a plain single-cell hit.
    struct SquareCombErase {
        int baseCount = 0;
        int extraCount = 0;
        std::string msg;
    };

    static constexpr std::string_view DEFAULT_ACTION = "Default";

    // f and t are lower-case group names; a missing row or an empty cell gives "Default".
    static std::string GetActionName(std::string_view f, std::string_view t);
    // Runs the action the table names for the pair and returns rsp.
    static QEraseMsgResponse& DoSwap(const QEraseElementPtr& from, const QEraseElementPtr& to,
                                     const QEraseMsgList& patterns, QEraseFlow& bundle,
                                     QEraseMsgResponse& rsp);
    // The registered action of a name; null for a name that is not registered.
    static QSwapAction FindAction(std::string_view name);
};
