#pragma once

#include "base/Format.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Sprite;
class UiImage;
}  // namespace engine

// The UI's static helpers: translated and formatted texts, durations, the prompt tip, pictures
// from web addresses and the raw-picture shortcuts.
class CommonUtils {
public:
    // Texts.
    static std::string Localization(std::string_view key);
    static std::string GetAppName();
    // Sends the text (translated first when it is a "TID_" key) to the prompt overlay.
    static void Prompt(std::string_view text);
    static std::string ToLocalizedString(int value, std::string_view specifier);
    static std::string ToLocalizedString(std::int64_t value, std::string_view specifier);
    static std::string ToLocalizedString(float value, std::string_view specifier);

    // Durations from whole seconds.
    static std::string DurationToHMS(std::int64_t seconds);
    static std::string DurationToMS(std::int64_t seconds);
    static std::string DurationToHMSFull(std::int64_t seconds);
    static std::string UnlimitedEnergyDurationToHMS(std::int64_t seconds);

    // Pictures. Shows the picture at a web address on the image as its override sprite; a later
    // call for the same image wins over any answer still on its way.
    static void OverrideSpriteByURL(engine::Component& owner, engine::UiImage* image, std::string_view address,
                                    bool withCache);
    // A raw picture of the picture cache (one more user) and its give-back by key (bundle + asset).
    static std::shared_ptr<const engine::Sprite> LoadRawSprite(std::string_view bundle, std::string_view asset,
                                                               bool isJpg, bool isReadable);
    static void UnloadRawSprite(std::string_view key);
    // Forgets the downloaded pictures and pending downloads (tests).
    static void ResetPictureCacheForTests();
};
