#pragma once

#include <memory>
#include <string>
#include <vector>
#include <string_view>

namespace engine {
class Template;
}

namespace app {

// Lets the engine find what templates name in the packed bundles: sprites of UI images as
// "bundle:name" (a bare name is looked for in "common"), clips and animators as "bundle:name",
// and templates as "bundle/name". The
// bundles it opens stay open for the run.
void InstallBundleLookups();

// A template by its path under assets/ without the extension ("demo/style": bundle "demo", template
// "style"); null when the bundle or the template is missing.
std::shared_ptr<const engine::Template> LoadTemplate(std::string_view path);

// Puts a named screen in the world: a scene built in code, else a template from the bundles.
// False (and logged) when there is neither.
bool ShowScreen(std::string_view name);

// Every template the packed bundles hold, as a shot or a push names it ("demo/style",
// "otherui/Common_Message_Dialog"), sorted.
std::vector<std::string> KnownTemplates();

}  // namespace app
