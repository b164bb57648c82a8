#pragma once

#include <string>
#include <string_view>

// The column of a match-3 message kind or swap group: the value of the message or swap table's
// _ID member named "ID_" plus the name upper-cased ("line_erase" gives ID_LINE_ERASE, 14). The rules
// engine asks for the same few names on every tick, so each answer is remembered under the name as
// given. A name that is no member throws std::out_of_range.
// The game-rules facade QGameTools answers GetMsgEnumByString and GetSwapEnumByString with these.
class QM3TableNames {
public:
    static int GetMsgEnumByString(const std::string& key);
    static int GetSwapEnumByString(const std::string& key);
};
