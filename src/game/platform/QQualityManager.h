#pragma once

#include "game/core/base/Singleton.h"

// Reads the device's memory once at start-up and sets the switches of QQualityHelper. Alpha builds
// may pretend to another memory size, stored by the developer panel for the next start.
class QQualityManager : public Singleton<QQualityManager> {
public:
    static constexpr const char* debugRamKey = "pomvale_debug_ram";

    // Runs as the loading dialog is made, before the localization and the tables.
    static void Init();
    // The memory in MB that decides the tier: the device's, or in alpha builds a stored debug size.
    static int TierMemoryMb();

protected:
    void Start() override;
};
