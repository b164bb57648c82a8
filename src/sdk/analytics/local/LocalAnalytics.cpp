/*
 * Turns an event into one JSON line, joining its parameters with the user id and properties set
 * earlier, and appends it to the log file. The file is opened anew for each event, and a failure
 * on the way is logged and not thrown to the caller.
 */
#include "sdk/analytics/local/LocalAnalytics.h"

#include <fmt/format.h>
#include <sodium.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "base/Preferences.h"
#include "sdk/service/ServiceSettings.h"

namespace sdk {

namespace {

// User properties whose values name a person.
bool IsPersonal(const std::string& property) { return property == "fb_id"; }

}  // namespace

std::filesystem::path LocalAnalytics::LogFile() { return base::Preferences::DataFolder() / "analytics.log"; }

std::string LocalAnalytics::Pseudonym(const std::string& id) {
    // Keyed, so that the log alone cannot be checked against a list of known ids.
    static constexpr unsigned char kKey[crypto_generichash_KEYBYTES] = "pomvale analytics pseudonyms";
    unsigned char hash[8];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(id.data()), id.size(), kKey,
                       sizeof kKey);
    std::string text = "anon-";
    // Two digits per byte keep leading zeros: 0x0a gives "0a", and the text is 21 characters long
    // for any id.
    for (unsigned char byte : hash) text += fmt::format("{:02x}", byte);
    return text;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Replaced on the way in, so `properties_` does not keep the plain value; the user id is
    // replaced in LogEvent instead.
    properties_[name] = IsPersonal(name) ? Pseudonym(value) : value;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    const ServiceMode mode = ServiceSettings::Mode("analytics");
    if (!enabled_ || mode == ServiceMode::Fail) return;
    nlohmann::ordered_json line;
    line["event"] = name;
    // Out of reach, the service keeps its events to send later; the log says which those are.
    if (mode != ServiceMode::None) line["sent"] = false;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit keeps the value's type, so 3 stays a number and "3" a text; a repeated name
        // keeps its last value.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    line["params"] = std::move(params);
    if (!userId_.empty()) line["user"] = Pseudonym(userId_);
    line["properties"] = properties_;
    try {
        std::filesystem::create_directories(LogFile().parent_path());
        std::ofstream out(LogFile(), std::ios::app);
        out << line.dump() << '\n';
        // A stream reports a failed open through its state and does not throw, hence the check
        // ahead of the count.
        if (!out) throw std::runtime_error("cannot write " + LogFile().string());
        ++written_;
    } catch (const std::exception& error) {
        base::Log::Exception("analytics log", error);
    }
}

}  // namespace sdk
