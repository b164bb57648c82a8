#pragma once

#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

// Moving UI elements by world points. An element's place is kept by its rectangle (the layout
// puts its transform back there every frame), so these go through the rectangle.
namespace puzzleui {

void PlaceAtWorld(engine::GameObject& element, glm::vec3 world);
// Moves the element to a world point over `seconds`; the tween ends with the element.
std::shared_ptr<engine::Tween> MoveToWorld(engine::GameObject& element, glm::vec3 world, float seconds);

}  // namespace puzzleui
