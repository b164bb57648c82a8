#include "game/core/runtime/RuntimeSettings.h"

const std::string& RuntimeSettings::PrivacyPolicyUrl() {
    static const std::string address = "https://pomvale.example/privacy";
    return address;
}
