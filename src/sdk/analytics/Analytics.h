#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// One parameter of an analytics event: a whole number, a floating number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// The hosted backend's analytics: named events with typed parameters, and the user id and user
// properties that go with every event after them.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The analytics service the game talks to; the app installs it at start-up (the local stand-in).
class AnalyticsService {
public:
    static Analytics& Get();
    static bool IsInstalled();
    static void Install(std::unique_ptr<Analytics> analytics);
};

}  // namespace sdk
