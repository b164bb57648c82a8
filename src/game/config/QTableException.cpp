/*
 * Builds an error message in one pass over the format, swapping numbered placeholders for
 * arguments and copying every other character.
 */
#include "game/config/QTableException.h"

#include <vector>

QTableException ErrorReader(std::string_view format, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> values(args);
    std::string message;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            std::size_t close = format.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t j = i + 1; j < close; ++j) {
                    digits = digits && format[j] >= '0' && format[j] <= '9';
                    if (digits) index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                }
                // A number without an argument stays as written: with two arguments "{1}" becomes
                // the second, while "{2}" is copied unchanged.
                if (digits && index < values.size()) {
                    message += values[index];
                    // The loop's own increment then steps past the brace, and inserted text is not
                    // searched for placeholders.
                    i = close;
                    continue;
                }
            }
        }
        message += format[i];
    }
    return QTableException(message);
}
