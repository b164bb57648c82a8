#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/home/intro/QIntroBase.h"

namespace engine {
class GameObject;
}

namespace QMatch3 {
struct BoosterHighlightCfg;
}

// What the tutorial is doing now, for the parts of the game that stay out of its way (back keys,
// home paging, the hint timer, the puzzle and reward dialogs), and the bindings with which
// screens made from templates mark their elements for tutorial steps.
struct QIntroHelper {
    // The step being shown (or waiting out its delay), or null.
    inline static engine::Ref<QIntroBase> currentStep;
    // The step a trigger prepared last, or null; it may still wait for a dialog or a booster.
    inline static engine::Ref<QIntroBase> prepareStep;

    // The id of the first booster row that unlocks at this level, of the "pre" kind (placed
    // before the level) or the "in" kind (used on the board); none when no row does.
    static std::optional<std::string> GetIntroBoosterByLevel(int level, bool isPre);

    // Binds a booster button to the steps of its configuration: a highlight of `size` under the
    // button and a target button on it.
    static void AddIntroToBooster(engine::GameObject& boosterBtn,
                                  const QMatch3::BoosterHighlightCfg& introCfg, glm::vec2 size);
    // Binds an element to a list of steps, the highlight at anchorPos under it.
    static void AddIntroComponent(engine::GameObject& root, const std::vector<std::string>& introSteps,
                                  glm::vec2 size, glm::vec2 anchorPos);
    // Undoes either binding; an element never bound is left as it is.
    static void RemoveIntroComponent(engine::GameObject& root);
};
