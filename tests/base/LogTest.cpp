/*
 * Checks what listeners receive from the static Log: entry fields, the global on/off switch, and
 * removal of a listener during its own call. Log state is shared by the whole process, so a
 * capturing guard sets it up and restores it around each test.
 */
#include "base/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct CapturedLog {
    std::vector<base::LogEntry> entries;
    // Registers while the members are being built, so entries has to stay declared above id.
    int id = base::Log::AddListener([this](const base::LogEntry& entry) { entries.push_back(entry); });
    CapturedLog() { base::Log::SetConsole(false); }
    ~CapturedLog() {
        base::Log::RemoveListener(id);
        base::Log::SetConsole(true);
        base::Log::SetEnabled(true);
    }
};

TEST(Log, ExceptionsCarryTypeAndMessageAsStackText) {
    CapturedLog log;
    try {
        throw std::out_of_range("row 12");
    } catch (...) {
        base::Log::Exception("loading table item");
    }
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, base::LogLevel::Exception);
    EXPECT_EQ(log.entries[0].message, "loading table item");
    EXPECT_EQ(log.entries[0].stack, "std::out_of_range: row 12");
}

TEST(Log, ProductionSwitchSilencesListenersToo) {
    CapturedLog log;
    base::Log::SetEnabled(false);
    base::Log::Error("hidden");
    base::Log::Errorf("hidden {}", 2);
    base::Log::SetEnabled(true);
    base::Log::Warningf("shown {}", 3);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "shown 3");
}

TEST(Log, ListenerMayRemoveItselfWhileCalled) {
    CapturedLog log;
    int calls = 0;
    int self = 0;
    // Captures self by reference because the id is known only after AddListener returns. The other
    // listener must still get both messages.
    self = base::Log::AddListener([&](const base::LogEntry&) {
        ++calls;
        base::Log::RemoveListener(self);
    });
    base::Log::Info("one");
    base::Log::Info("two");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.entries.size(), 2u);
}

}  // namespace
