#pragma once

namespace engine {

class GameObject;

// Settles the layout of a UI tree: preferred sizes from the leaves up, then fitters and groups
// from the root down, then every rectangle on its place.
class LayoutPass {
public:
    static void Run(GameObject& root);
};

}  // namespace engine
