#pragma once

#include "base/EnumNames.h"

namespace engine {

// Lets template fields of the toolkit's enums be read and written by name.
template <base::NamedEnum E>
auto EnumNames(E) {
    return base::EnumEntries<E>();
}

// Where content sits inside a rectangle: text in its label, children in a layout group.
POMVALE_ENUM(TextAnchor, int, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight)

// How a label's face is drawn: as the font draws it, or thickened.
POMVALE_ENUM(FontStyle, int, Normal, Bold)

// 0, 0.5 or 1 along x for an anchor (left, centre, right) and along y (bottom, middle, top).
inline float AnchorX(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
inline float AnchorY(TextAnchor anchor) { return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace engine
