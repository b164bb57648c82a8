#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/CoreFixture.h"

namespace engine {
class AnimationClip;
class GameObject;
class Template;
}  // namespace engine

class QUIManager;

namespace uitest {

// A world with the main scene's UI root, templates and clips served from memory, and a trace of
// what the dialog stack tells the game.
class UiFixture : public coretest::CoreFixture {
protected:
    UiFixture();
    ~UiFixture() override;

    // Serves `json` (one flattened template) as `asset` of `bundle`.
    void AddTemplate(const std::string& bundle, const std::string& asset, const std::string& json);
    // A dialog template of class `type` with the given fields (a JSON object's inside).
    void AddDialog(const std::string& bundle, const std::string& name, const std::string& fields = "",
                   const std::string& type = "TraceDialog", const std::string& children = "");
    // A clip named `name` of `length` seconds that scales the root, served from every bundle.
    void AddClip(const std::string& name, float length);

    // The string tables come from the build's "tables" bundle, in the current language, and the
    // current one is loaded now.
    static void UseBuiltStringTables();

    QUIManager& Manager() { return *manager_; }
    engine::GameObject& Canvas() { return *canvas_; }

    // What happened, one line each: events, sounds and the test dialogs' own calls.
    std::vector<std::string>& Trace();
    void ClearTrace() { Trace().clear(); }
    int CountInTrace(const std::string& line);
    // Bundles asked for and given back.
    std::vector<std::pair<std::string, std::string>> loads_;
    std::vector<std::string> releases_;

private:
    std::vector<std::pair<std::pair<std::string, std::string>, std::shared_ptr<const engine::Template>>>
        templates_;
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips_;
    engine::GameObject* canvas_ = nullptr;
    QUIManager* manager_ = nullptr;
};

}  // namespace uitest
