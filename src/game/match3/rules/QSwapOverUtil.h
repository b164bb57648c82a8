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

private:
    // A plain move, one special fired by a plain piece, and the combinations of two specials.
    static void Default(const QEraseElementPtr& from, const QEraseElementPtr& to,
                        const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void LineH(const QEraseElementPtr& from, const QEraseElementPtr& to, const QEraseMsgList& patterns,
                      QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void LineV(const QEraseElementPtr& from, const QEraseElementPtr& to, const QEraseMsgList& patterns,
                      QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void Bomb(const QEraseElementPtr& from, const QEraseElementPtr& to, const QEraseMsgList& patterns,
                     QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void EraseColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                           const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void LineCross(const QEraseElementPtr& from, const QEraseElementPtr& to,
                          const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void LineBomb(const QEraseElementPtr& from, const QEraseElementPtr& to,
                         const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void LineColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                          const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void SuperBomb(const QEraseElementPtr& from, const QEraseElementPtr& to,
                          const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void BombColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                          const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void FullScreen(const QEraseElementPtr& from, const QEraseElementPtr& to,
                           const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void SquareBase(const QEraseElementPtr& from, const QEraseElementPtr& to,
                           const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void SquareLineH(const QEraseElementPtr& from, const QEraseElementPtr& to,
                            const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void SquareLineV(const QEraseElementPtr& from, const QEraseElementPtr& to,
                            const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void SquareBomb(const QEraseElementPtr& from, const QEraseElementPtr& to,
                           const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void SquareColor(const QEraseElementPtr& from, const QEraseElementPtr& to,
                            const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    static void SuperSquare(const QEraseElementPtr& from, const QEraseElementPtr& to,
                            const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& rsp);
    // A square special with a line or a bomb: the square's cross, then planes to the best cells.
    static void SquareCombo(const QEraseElementPtr& from, const QEraseElementPtr& to,
                            const QEraseMsgList& patterns, QEraseFlow& bundle, QEraseMsgResponse& resp,
                            const SquareCombErase& comb);
};
