#pragma once

namespace engine {
class GameObject;
}

// A skeleton is a renderer of its own, sorted apart from the UI canvas it sits in: those of a
// dialog are put on the canvas's layer just above it, or the canvas would cover them.
void DrawSkeletonsOverCanvas(engine::GameObject& dialog);
