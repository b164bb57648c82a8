#pragma once

#include "game/match3/rules/QEraseMsgHandleType.h"

#include <optional>
#include <string>
#include <string_view>

class QEraseElement;

// The dispatcher of erase messages through the message table m3_msg: for each element group and
// message kind the table says pass, ignore, the group's default reaction or a named action. The
// cell asks it which of its elements takes a message; the reactions come with the rules engine.
class QMsgUtil {
public:
    QMsgUtil() = delete;

    static constexpr std::string_view GP_IGNORE = "ignore";
    static constexpr std::string_view GP_NOTIFY_OTHER_LEVEL = "_notify_other_level";
    static constexpr std::string_view GP_NOTIFY_NEIGHBOR = "_notify_neighbor";
    static constexpr std::string_view TRUE = "true";

    // The table's cell for the element's group and the kind; none when the group has no row or
    // the kind has no column.
    static std::optional<std::string> GetMsgAction(const QEraseElement& e, std::string_view kind);
    // The same by the lower-case group name.
    static std::optional<std::string> GetMsgActionOfGroup(std::string_view group, std::string_view kind);
    // PASS for an empty cell, IGNORE for "ignore", else DEAL when the element's own filter
    // accepts the kind and colour and IGNORE when it refuses.
    static QEraseMsgHandleType MsgHandleType(const QEraseElement& e, std::string_view kind, int color);
};
