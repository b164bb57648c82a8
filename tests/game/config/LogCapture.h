#pragma once

#include "base/Log.h"

#include <string>
#include <vector>

// Collects what the log says during one test, without console output.
struct LogCapture {
    std::vector<base::LogEntry> entries;
    int id = base::Log::AddListener([this](const base::LogEntry& entry) { entries.push_back(entry); });
    LogCapture() { base::Log::SetConsole(false); }
    ~LogCapture() {
        base::Log::RemoveListener(id);
        base::Log::SetConsole(true);
    }
    int Count(const std::string& text) const {
        int count = 0;
        for (const auto& entry : entries) count += entry.message.find(text) != std::string::npos;
        return count;
    }
    int CountExact(const std::string& text) const {
        int count = 0;
        for (const auto& entry : entries) count += entry.message == text;
        return count;
    }
};
