/*
 * Serves one process-wide config, falling back to default values while none is installed.
 */
#include "game/match3/rules/QSegmentConfig.h"

namespace {
std::shared_ptr<const QSegmentConfig>& Installed() {
    static std::shared_ptr<const QSegmentConfig> installed;
    return installed;
}
}  // namespace

const QSegmentConfig& QSegmentConfig::Current() {
    static const QSegmentConfig defaults;
    const auto& installed = Installed();
    return installed ? *installed : defaults;
}

// A null config brings the defaults back; a reference from Current must not outlive the config it
// came from.
void QSegmentConfig::Install(std::shared_ptr<const QSegmentConfig> config) { Installed() = std::move(config); }
