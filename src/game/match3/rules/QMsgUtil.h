/*
 * Gives an element hit by a message the reaction that its table row names. MsgHandleType is the
 * question to ask first: it reads the cell and the element's own filter and leaves the element as
 * it is. SendMsg reads the same cell and calls the reaction, but does not call CanHandleMsgExt, so
 * a refusal by the filter counts only if the sender has asked. The reactions share one signature,
 * so that the two lists in QMsgUtil.cpp can hold them as plain function pointers. A new one needs
 * an entry in a list as well as a declaration, or its cell text only leads to a logged error.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/types/QElementGroup.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/QEraseMsgHandleType.h"

// The signatures use these two only by reference, so a declaration is enough here; a source file
// that calls their members must include the full headers.
class QEraseFlow;
class QEraseMsgResponse;

// The dispatcher of erase messages through the message table m3_msg: for each element group and
// message kind the table says pass, ignore, the group's default reaction or a named action. It
// holds the two registries of reactions (by group, by action name) and the reactions themselves;
// every reaction only writes into the response it is given.
class QMsgUtil {
public:
    QMsgUtil() = delete;

    // One reaction: the element, the message that reached it, the flow (board, play, catalogue,
    // timeline) and the response that collects what follows.
    using QMsgAction = void (*)(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                QEraseMsgResponse& rsp);

    // Compared exactly, before a reaction is looked up. SendMsg returns before HandleMsg, so an
    // ignored message does not use up the element's one reaction to that message group.
    static constexpr std::string_view GP_IGNORE = "ignore";
    // Runs the same Ignore action as "ignore", yet is not the same to a sender: MsgHandleType
    // answers DEAL for it when the filter accepts, and SendMsg calls HandleMsg first, so the
    // element has taken the message.
    static constexpr std::string_view GP_HOLD = "hold";
    // This and the next are ids of rows, not texts of a cell. They stand in the same table as the
    // group rows and share its columns, one for each message kind.
    static constexpr std::string_view GP_NOTIFY_OTHER_LEVEL = "_notify_other_level";
    static constexpr std::string_view GP_NOTIFY_NEIGHBOR = "_notify_neighbor";
    // Must stay in lower case: the flag test lowers only the letters of the table's text before
    // comparing. "True" and "TRUE" therefore switch a flag on, while "1", an empty cell or a text
    // with a space around it leaves it off.
    static constexpr std::string_view TRUE = "true";

    // The table's cell for the element's group and the kind; none when the group has no row or
    // the kind has no column.
    static std::optional<std::string> GetMsgAction(const QEraseElement& e, std::string_view kind);
    // The same by the lower-case group name.
    static std::optional<std::string> GetMsgActionOfGroup(std::string_view group, std::string_view kind);
    // PASS for an empty cell, IGNORE for "ignore", else DEAL when the element's own filter
    // accepts the kind and colour and IGNORE when it refuses.
    static QEraseMsgHandleType MsgHandleType(const QEraseElement& e, std::string_view kind, int color);
    // Delivers one message to one element: its group's default reaction or the named action, once
    // per message group.
    static QEraseMsgResponse& SendMsg(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                      QEraseMsgResponse& rsp);
    // The flag rows: whether a kind notifies the other layers of a cell, and the neighbours.
    static bool ShouldNotifyOtherLv(std::string_view kind);
    // A missing row or a kind without a column reads as false, so a gap in the data silences the
    // notice instead of failing.
    static bool ShouldNotifyNeighbor(std::string_view kind);
    // The registered reactions; null when none is registered under the group or name.
    static QMsgAction FindDefaultAction(QElementGroup group);
    // The name must match in case too: "genBomb" is found, "GenBomb" is not. "default" is not in
    // this list; SendMsg turns it into the group's reaction before it would look here.
    static QMsgAction FindSpecialAction(std::string_view name);

    // Shared effects of the pieces with a variant; delay in seconds.
    static void NormalSpecialMove(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp,
                                  float delay, bool eraseView);
    // Here flow comes before msg, the reverse of the reactions below. With delay and eraseView
    // added, these effects do not fit QMsgAction, so the table cannot name them and they run only
    // when called directly.
    static void NormalSpecialFish(const QEraseElementPtr& e, QEraseFlow& flow, const QEraseMsg& msg,
                                  QEraseMsgResponse& rsp, float delay, bool eraseView);
    // Takes no message, so the effect cannot depend on the kind or colour that set it off.
    static void NormalSpecialSnow(const QEraseElementPtr& e, QEraseFlow& flow, QEraseMsgResponse& rsp,
                                  float delay, bool eraseView);
    // The message is back in front of flow, and there is no eraseView to pass.
    static void NormalSpecialMagicTurn(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                       QEraseMsgResponse& rsp, float delay);
    // The reaction of a matched piece that forms, or slides into, a special of that name.
    static void GenByPattern(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                             QElementName name, QEraseMsgResponse& rsp);

    // Default reactions of pieces and special pieces.
    static void Empty(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp);
    // Runs when the NORMAL row says "default" for the kind. If the same row says "genBomb" for
    // another kind, the same piece gets GenBomb instead: the row decides, not the piece. Through
    // SendMsg e is never null here, since a null element returns early.
    static void Normal(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    // NORMAL_SPECIAL has a row of its own, so a change to the NORMAL row does not reach these
    // pieces.
    static void NormalSpecial(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp);
    static void Line_H(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    static void Line_V(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    // Not to be confused with QMapPickUtil::Bomb, which only lists the cells in reach; this one
    // answers a message that arrived at a bomb.
    static void Bomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    // Belongs to the group COLOR_ERASE, for a special already on the board; GenColorErase is the
    // named action.
    static void Color_Erase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QEraseMsgResponse& rsp);
    static void Square_Erase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                             QEraseMsgResponse& rsp);
    static void MatchBomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                          QEraseMsgResponse& rsp);
    // QMapPickUtil::EneryBobm chooses the bomb to charge, and only one that its cell names as
    // target of the energy message.
    static void EnergyBomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                           QEraseMsgResponse& rsp);

    // Default reactions of obstacles, collectables and generators.
    static void Cirrus(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    static void Jelly(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp);
    // Registered for the group BISCUIT: look for that row in the table, not for a tire.
    static void Tire(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    static void Donut(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp);
    static void Stone(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp);
    // For ICE only. ICEBERG has no default reaction, so "default" in its row is logged and nothing
    // runs.
    static void Ice(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                    QEraseMsgResponse& rsp);
    static void Bulb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    static void GrassLand(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                          QEraseMsgResponse& rsp);
    static void Wood(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    // COLOR_WOOD and WOOD are separate groups with separate rows; a kind enabled for one has to be
    // entered for the other too.
    static void ColorWood(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                          QEraseMsgResponse& rsp);
    static void SpreadSandJar(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp);
    static void FlowerPot(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                          QEraseMsgResponse& rsp);
    static void Shell(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp);
    // Registered for the group GEM_MINE; Gem below serves the group GEM.
    static void GemMin(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    static void Balloon(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp);
    static void Ball(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    static void PigBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    // Serves the bubbles themselves, while the machine that makes them has its own group and
    // BubbleMachine.
    static void Bubble(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    static void Foam(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    // The default of HONEY. HONEY_JAR goes to HoneyJar, and GenHoney runs only where a cell names
    // it.
    static void Honey(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                      QEraseMsgResponse& rsp);
    static void Gem(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                    QEraseMsgResponse& rsp);
    static void Coin(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    // Registered for the group DIAMOND, in spite of the name.
    static void Fish(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    static void JewelryBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                           QEraseMsgResponse& rsp);
    static void HoneyJar(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp);
    // Registered for the group BREAD_MACHINE, in spite of the name.
    static void WaterPond(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                          QEraseMsgResponse& rsp);
    // For MOUSE_HOLE; the group MOUSE has no default reaction.
    static void MouseHole(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                          QEraseMsgResponse& rsp);
    static void Cake(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                     QEraseMsgResponse& rsp);
    static void Pudding(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp);
    // The default of BUTTON, separate from the named ButtonTrigger, so one row can use both for
    // different kinds.
    static void Button(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    static void AppleBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp);
    static void ColorBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp);
    static void ColorBottle(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QEraseMsgResponse& rsp);
    static void SafeBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp);
    // Registered for RAINBOW_CAKE; plain CAKE goes to Cake.
    static void RainBowCake(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QEraseMsgResponse& rsp);
    // For COLLECTION_GEN; the group COLLECTION has no default reaction.
    static void CollectionGen(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp);
    static void GiftBox(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp);
    static void BubbleMachine(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp);

    // Named actions.
    static void Ignore(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    // The table text is "genBomb". A named action is found without looking at the group, so a row
    // of another group may hold it too, and the code must not take e's group for granted.
    static void GenBomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                        QEraseMsgResponse& rsp);
    static void GenLineH(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp);
    static void GenLineV(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp);
    static void GenColorErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp);
    static void GenSquareErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                               QEraseMsgResponse& rsp);
    // JAM has no default reaction, but this action can stand in the row of whichever group should
    // answer with it.
    static void GenJam(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                       QEraseMsgResponse& rsp);
    static void TurnSpecial(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QEraseMsgResponse& rsp);
    // The table text starts in lower case, "squareLineH"; written like the method it would find
    // nothing.
    static void SquareLineH(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QEraseMsgResponse& rsp);
    static void SquareLineV(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                            QEraseMsgResponse& rsp);
    static void SquareBomb(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                           QEraseMsgResponse& rsp);
    // The three magicTurn actions are separate entries, so the table picks line, bomb or square by
    // the text of the cell.
    static void MagicTurnLineErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                   QEraseMsgResponse& rsp);
    static void MagicTurnBombErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                   QEraseMsgResponse& rsp);
    static void MagicTurnSquareErase(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                     QEraseMsgResponse& rsp);
    static void GenSpreadSand(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp);
    static void GenHoney(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                         QEraseMsgResponse& rsp);
    static void GenSpecialGrass(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                                QEraseMsgResponse& rsp);
    // The one action text with an underscore, "button_trigger". A cell with "buttonTrigger" finds
    // no action: SendMsg logs the error after HandleMsg, so the element has then spent its
    // reaction to that message group.
    static void ButtonTrigger(const QEraseElementPtr& e, const QEraseMsg& msg, QEraseFlow& flow,
                              QEraseMsgResponse& rsp);
};
