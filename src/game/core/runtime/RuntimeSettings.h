#pragma once

#include <string>

// Settings of the runtime that are data rather than code.
struct RuntimeSettings {
    // The address the privacy notice links to.
    static const std::string& PrivacyPolicyUrl();
};
