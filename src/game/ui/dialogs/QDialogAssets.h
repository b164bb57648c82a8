#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AnimationClip;
class Template;
}  // namespace engine

// Where the dialog stack finds its templates and clips and gives their bundles back. Tests and
// tools put their own source in place; the game's is the resource manager's counted bundle cache.
class QDialogAssets {
public:
    struct Source {
        std::function<std::shared_ptr<const engine::Template>(const std::string& bundle,
                                                              const std::string& asset)>
            loadTemplate;
        std::function<std::shared_ptr<const engine::AnimationClip>(const std::string& bundle,
                                                                   const std::string& asset)>
            loadClip;
        std::function<void(const std::string& bundle)> releaseBundle;
    };

    // The extension that template assets carry in their bundles.
    static constexpr const char* kTemplateExtension = ".prefab";

    static void Set(Source source);
    static const Source& Get();
    // Back to the resource manager.
    static void Reset();

    // None (with a log line naming asset and bundle) when the bundle or the asset is missing.
    static std::shared_ptr<const engine::Template> LoadTemplate(const std::string& bundle,
                                                                const std::string& asset);
    static std::shared_ptr<const engine::AnimationClip> LoadClip(const std::string& bundle,
                                                                 const std::string& asset);
    static void ReleaseBundle(const std::string& bundle);
};
