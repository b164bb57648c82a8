#pragma once

#include "engine/gui/PagingView.h"

// The home page strip: a paging view that gives way to the tutorial and to vertical gestures, and
// turns exactly one page for a quick flick that began on the shown page.
class QScreenScrollSnap : public engine::PagingView {
public:
    static constexpr float kFlickDistance = 50.0f;
    static constexpr float kFlickSeconds = 0.3f;

    bool IsDragging() const { return _isDragging; }
    // Whether the snap runs at all; off, the strip stays where it is.
    void SetSnapEnabled(bool enabled) { _snapEnabled = enabled; }
    bool SnapEnabled() const { return _snapEnabled; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    float StripX() const;

    int _beginDragPage = 0;
    float _beginDragTime = 0.0f;
    bool _isDragging = false;
    bool _snapEnabled = true;
    bool _blockedThisDrag = false;  // a mostly vertical gesture: the strip stays
    float _beginDragX = 0.0f;
};
