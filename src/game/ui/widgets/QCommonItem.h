#pragma once

#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/DropItem.h"

#include <string>

// The view of one reward entry in reward grids and bubbles: the item's icon, its count (or the
// length of an unlimited period), a glow behind it and, for unlimited boosters, a badge. Jigsaw
// pieces show their puzzle's own picture, given back when the view goes.
class QCommonItem : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("icon", &QCommonItem::icon);
        c.Field("num", &QCommonItem::num);
        c.Field("fx", &QCommonItem::fx);
        c.Field("unlimitedBoosterMark", &QCommonItem::unlimitedBoosterMark);
    }

    void SetNormalItem(const DropItem& dropItem, bool needFx);
    // The piece picture of a background or an avatar puzzle; an id without a row changes nothing.
    void SetBackgroundFragmentItem(int fragmentId);
    void SetAvatarFragmentItem(int avatarId);

    // The release key of the piece picture shown, empty when none.
    const std::string& SpritePath() const { return _spritePath; }

    engine::Ref<engine::UiImage> icon;
    engine::Ref<engine::UiText> num;
    engine::Ref<engine::GameObject> fx;
    engine::Ref<engine::GameObject> unlimitedBoosterMark;

protected:
    void OnDestroy() override;

private:
    void ShowPiecePicture(const std::string& bundle, const std::string& picture);
    void ReleasePiecePicture();

    std::string _spritePath;
};
