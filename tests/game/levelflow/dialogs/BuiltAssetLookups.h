#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationAssets.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/skeleton/SkeletonData.h"

namespace levelflowtest {

// Clips and skeletons named "bundle:name" in templates, read from the built bundles as the game's
// asset layer reads them (the test program has no asset layer of its own); Remove puts it back.
struct BuiltAssetLookups {
    BuiltAssetLookups() {
        engine::AnimationAssets::Install(
            [](std::string_view name) -> std::shared_ptr<const engine::AnimationClip> {
                auto [bundle, asset] = Split(name);
                auto clip = bundle ? bundle->LoadClip(asset) : nullptr;
                return clip ? clip->clip : nullptr;
            },
            {});
        engine::SkeletonData::InstallLookup(
            [](std::string_view name) -> std::shared_ptr<const engine::SkeletonData> {
                auto [bundle, asset] = Split(name);
                auto text = bundle ? bundle->LoadText(asset) : nullptr;
                std::string error;
                return text ? engine::SkeletonData::Parse(text->Text(), error) : nullptr;
            });
    }
    ~BuiltAssetLookups() {
        engine::AnimationAssets::Install({}, {});
        engine::SkeletonData::InstallLookup({});
    }

    static std::pair<std::shared_ptr<engine::AssetBundle>, std::string_view> Split(std::string_view name) {
        const std::size_t colon = name.find(':');
        if (colon == std::string_view::npos) return {nullptr, {}};
        return {engine::AssetLibrary::OpenBundle(name.substr(0, colon)), name.substr(colon + 1)};
    }
};

}  // namespace levelflowtest
