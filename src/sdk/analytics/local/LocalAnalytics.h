#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "sdk/analytics/Analytics.h"

namespace sdk {

// Analytics on a desktop: each event is one JSON line appended to "analytics.log" in the data
// folder, with its parameters and the user properties then in force. Collection starts off, as the
// service's does until the game switches it on; events before that are not written. Ids that name
// a person (the user id, "fb_id") are written as a one-way pseudonym, never as they are. Its fault
// switch is the "analytics" service's: fail drops the events; hang and offline keep them for a
// later delivery, which the line marks "sent": false.
class LocalAnalytics final : public Analytics {
public:
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    int WrittenEvents() const { return written_; }

    static std::filesystem::path LogFile();
    // The text the log shows for an id: "anon-" and 16 hex digits of its keyed hash.
    static std::string Pseudonym(const std::string& id);

private:
    bool enabled_ = false;
    std::string userId_;
    std::map<std::string, std::string> properties_;
    int written_ = 0;
};

}  // namespace sdk
