/*
 * Writes the scanner's message for an unreadable table to the error log.
 */
#include "game/config/TableRows.h"

#include "base/Log.h"

namespace config {

void LogUnreadableTable(std::string_view tableKey, std::string_view message) {
    base::Log::Errorf("Table {}: {}", tableKey, message);
}

}  // namespace config
