#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/types/ResourceSlot.h"

// A value of an analytics parameter as a feature gives it; absent values are dropped.
using TrackingValue = std::variant<std::monostate, int, std::int64_t, float, double, bool, std::string>;
// An event's parameters, in the order they are sent.
using TrackingParams = std::vector<std::pair<std::string, TrackingValue>>;

// One analytics service the tracking manager fans out to.
class QTrackingProvider {
public:
    virtual ~QTrackingProvider() = default;

    virtual void Init() = 0;
    virtual std::string Name() const = 0;
    virtual void LogEvent(const std::string& name, float value) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& eventName, const TrackingParams& param) = 0;
    virtual void LogResourceEvent(bool add, const std::string& currency, float amount, ResourceSlot slot) = 0;
    virtual void LogErrorEvent(const std::string& slot, const std::string& error) = 0;

protected:
    bool _disable = true;
};
