#pragma once

#include <string_view>

// What the registry knows of every table: it can replace its rows with those of a table text.
class QTableInterface {
public:
    virtual ~QTableInterface() = default;
    // Clears the rows, then reads the text's rows in file order. Text the scanner cannot read is
    // logged and leaves the table empty; a text that is no array, or a row with a repeated id or an
    // unreadable float or enum cell, throws QTableException and keeps the rows before it.
    virtual void LoadTable(std::string_view content) = 0;
    // How many rows the table holds now.
    virtual int RowCount() const = 0;
    // How many file columns a row has.
    virtual int ColumnCount() const = 0;
};
