#pragma once

#include <string>

// Settings of the runtime that are data rather than code.
struct RuntimeSettings {
    // The address the privacy notice links to.
    static const std::string& PrivacyPolicyUrl();
    // The ad service key, set before the service starts (86 letters, digits and underscores).
    static const std::string& AdServiceKey();
};
