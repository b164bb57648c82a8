#include "game/core/runtime/RuntimeSettings.h"

#include <cstdlib>

const std::string& RuntimeSettings::PrivacyPolicyUrl() {
    static const std::string address = "https://pomvale.example/privacy";
    return address;
}

const std::string& RuntimeSettings::AdServiceKey() {
    // The release's key is given to the build machine's environment; the default is the key of the
    // simulated service, which accepts any.
    static const std::string key = [] {
        const char* fromEnvironment = std::getenv("POMVALE_AD_SERVICE_KEY");
        return std::string(
            fromEnvironment && *fromEnvironment
                ? fromEnvironment
                : "pomvale_local_mediation_key_0123456789_abcdefghijklmnopqrstuvwxyz_ABCDEFGHIJKLMNOPQRST");
    }();
    return key;
}
