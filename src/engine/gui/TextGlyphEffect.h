#pragma once

namespace engine {

// Rewrites the alpha of a label's characters while its mesh is built: a typing effect fades the
// characters in one after another. The label's layout, font and colours stay as they are; its
// outline, shadow and bold copies take the alpha of the character they belong to.
class TextGlyphEffect {
public:
    virtual ~TextGlyphEffect() = default;
    // Told at each mesh build how many vertices the label's characters have (four each, spaces
    // included); answers whether this build draws the characters with GlyphAlpha.
    virtual bool ModifyMesh(int vertexCount) = 0;
    // In a build that ModifyMesh answered true for: the alpha, 0 to 1, that multiplies character
    // `index`.
    virtual float GlyphAlpha(int index) const = 0;
};

}  // namespace engine
