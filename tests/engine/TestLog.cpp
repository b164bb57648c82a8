/*
 * Collects log entries through a listener for as long as the object lives, and answers counts and
 * text searches over them.
 */
#include "engine/TestLog.h"

namespace enginetest {

TestLog::TestLog() {
    base::Log::SetConsole(false);
    // The listener keeps a pointer to this object, so it must be removed before the entries are
    // destroyed.
    id_ = base::Log::AddListener([this](const base::LogEntry& entry) { entries_.push_back(entry); });
}

TestLog::~TestLog() {
    base::Log::RemoveListener(id_);
    base::Log::SetConsole(true);
}

int TestLog::Count(base::LogLevel level) const {
    int count = 0;
    for (const auto& entry : entries_) count += entry.level == level ? 1 : 0;
    return count;
}

bool TestLog::Contains(const std::string& text) const {
    for (const auto& entry : entries_) {
        if (entry.message.find(text) != std::string::npos || entry.stack.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace enginetest
