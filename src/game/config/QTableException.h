#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

// Table text that cannot become rows: not an array, a repeated id, an unreadable float or enum.
class QTableException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills "{0}", "{1}", ... of format with args and returns the error for the caller to throw.
QTableException ErrorReader(std::string_view format, std::initializer_list<std::string_view> args);
