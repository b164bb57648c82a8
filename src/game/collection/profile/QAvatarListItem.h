#pragma once

#include <functional>

#include "engine/gui/UiImage.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

namespace engine {
class GameObject;
}

// One avatar in the profile's grid: its picture, a frame that shows whether it is the one chosen,
// a lock over an avatar still to be bought or completed, and the new mark of an avatar just won by
// completing its jigsaw. A tap chooses it.
class QAvatarListItem : public QComponentBase {
public:
    using SelectCallback = std::function<void(int avatarId)>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("avatarImage", &QAvatarListItem::avatarImage);
        c.Field("selectedFrame", &QAvatarListItem::selectedFrame);
        c.Field("normalFrame", &QAvatarListItem::normalFrame);
        c.Field("lockFlag", &QAvatarListItem::lockFlag);
        c.Field("lockGrey", &QAvatarListItem::lockGrey);
        c.Field("redPoint", &QAvatarListItem::redPoint);
        c.Method("OnSelected", &QAvatarListItem::OnSelected);
    }

    void Init(int avatarId, bool isSelected, bool isNew, SelectCallback onSelected);
    void ShowSelected(bool isSelected);
    void OnSelected();

    int avatarId() const { return _avatarId; }
    // A priced avatar the player owns neither by purchase nor by its jigsaw.
    static bool IsLocked(int avatarId);

    engine::Ref<engine::UiImage> avatarImage;
    engine::Ref<engine::GameObject> selectedFrame;
    engine::Ref<engine::GameObject> normalFrame;
    engine::Ref<engine::GameObject> lockFlag;
    engine::Ref<engine::GameObject> lockGrey;
    engine::Ref<engine::GameObject> redPoint;

private:
    int _avatarId = 0;
    SelectCallback _onSelected;
};
