#pragma once

#include <string>
#include <string_view>

// Swap combinations by the swap table m3_swap: for the group of the moved piece and the group of
// the other, the action the swap sets off. Only the lookup lives here so far; any action but
// "Default" makes a move by itself, which the possible-move and hint search rely on.
class QSwapOverUtil {
public:
    QSwapOverUtil() = delete;

    static constexpr std::string_view DEFAULT_ACTION = "Default";

    // f and t are lower-case group names; a missing row or an empty cell gives "Default".
    static std::string GetActionName(std::string_view f, std::string_view t);
};
