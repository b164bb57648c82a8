#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

namespace enginetest {

// Captures log entries for one test and keeps the console quiet meanwhile.
class TestLog {
public:
    TestLog();
    ~TestLog();
    TestLog(const TestLog&) = delete;
    TestLog& operator=(const TestLog&) = delete;

    const std::vector<base::LogEntry>& Entries() const { return entries_; }
    int Count(base::LogLevel level) const;
    // True when some entry's message or stack text contains `text`.
    bool Contains(const std::string& text) const;

private:
    std::vector<base::LogEntry> entries_;
    int id_ = 0;
};

}  // namespace enginetest
