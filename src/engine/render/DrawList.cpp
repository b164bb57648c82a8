#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    if (a.texture != b.texture || a.blend != b.blend || a.clipped != b.clipped) return false;
    return !a.clipped || a.clip == b.clip;
}

}  // namespace

glm::vec4 IntersectClips(const glm::vec4& a, const glm::vec4& b) {
    glm::vec4 r{std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    // Rectangles that do not meet leave an empty one, which clips everything away.
    if (r.z < r.x) r.z = r.x;
    if (r.w < r.y) r.w = r.y;
    return r;
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
}

void DrawList::Add(const SortKey& key, const Texture* texture, BlendMode blend, const Vertex* vertices,
                   std::size_t vertexCount, const std::uint32_t* indices, std::size_t indexCount,
                   const glm::vec4* clip) {
    if (vertexCount == 0 || indexCount == 0) return;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    DrawItem item;
    item.key = key;
    item.texture = texture;
    item.blend = blend;
    if (clip) {
        item.clipped = true;
        item.clip = *clip;
    }
    if (scopeClip_) {
        item.clip = item.clipped ? IntersectClips(item.clip, *scopeClip_) : *scopeClip_;
        item.clipped = true;
    }
    if (!hole_) {
        AddItem(item, base, indices, indexCount);
        return;
    }
    // Around a hole: the full-width bands below and above it, then the parts left and right of
    // it between them, each within the clip the addition had.
    constexpr float kFar = 1e9f;
    const glm::vec4 outer = item.clipped ? item.clip : glm::vec4{-kFar, -kFar, kFar, kFar};
    const glm::vec4& h = *hole_;
    const glm::vec4 bands[4] = {{outer.x, outer.y, outer.z, h.y},
                                {outer.x, h.w, outer.z, outer.w},
                                {outer.x, h.y, h.x, h.w},
                                {h.z, h.y, outer.z, h.w}};
    for (const glm::vec4& band : bands) {
        DrawItem part = item;
        part.clipped = true;
        part.clip = IntersectClips(outer, band);
        if (part.clip.z <= part.clip.x || part.clip.w <= part.clip.y) continue;
        AddItem(part, base, indices, indexCount);
    }
}

void DrawList::AddItem(DrawItem item, std::uint32_t base, const std::uint32_t* indices,
                       std::size_t indexCount) {
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    item.indexCount = static_cast<std::uint32_t>(indexCount);
    for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    // Consecutive additions that would batch anyway (the quads of one text) stay one item.
    if (!items_.empty()) {
        DrawItem& last = items_.back();
        if (!(last.key < item.key) && !(item.key < last.key) && SameBatch(last, item) &&
            last.firstIndex + last.indexCount == item.firstIndex) {
            last.indexCount += item.indexCount;
            return;
        }
    }
    items_.push_back(item);
}

void DrawList::AddQuad(const SortKey& key, const Texture* texture, BlendMode blend, const Vertex corners[4],
                       const glm::vec4* clip) {
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    Add(key, texture, blend, corners, 4, kQuad, 6, clip);
}

void DrawList::Sort() {
    // Items were added in collection order, which firstIndex records; using it as the last key
    // keeps equal keys in that order without the scratch buffer a stable sort would allocate.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key < b.key) return true;
        if (b.key < a.key) return false;
        return a.firstIndex < b.firstIndex;
    });
    sortedIndices_.clear();
    sorted_.clear();
    for (const DrawItem& item : items_) {
        const auto first = static_cast<std::uint32_t>(sortedIndices_.size());
        sortedIndices_.insert(sortedIndices_.end(), indices_.begin() + item.firstIndex,
                              indices_.begin() + item.firstIndex + item.indexCount);
        if (!sorted_.empty() && SameBatch(sorted_.back(), item)) {
            sorted_.back().indexCount += item.indexCount;
            continue;
        }
        DrawItem merged = item;
        merged.firstIndex = first;
        sorted_.push_back(merged);
    }
    items_.swap(sorted_);
    indices_.swap(sortedIndices_);
}

}  // namespace engine
