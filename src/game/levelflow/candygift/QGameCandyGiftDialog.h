#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/gui/SpriteName.h"
#include "engine/gui/UiImage.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/types/QCoordinate.h"
#include "game/core/types/QElementName.h"
#include "game/ui/dialogs/QGameDialogBase.h"

class QEraseRuntimeData;

// At the start of a play on a win streak: the gift box opens and the gift pieces' icons line up
// above it; then the callback puts the pieces on the board, the board's effect flies each icon to
// its cell, and the dialog closes once the last has landed.
class QGameCandyGiftDialog : public QGameDialogBase {
public:
    using Callback = std::function<void()>;
    // Board cell to the gift piece it receives, in the order the pieces are placed.
    using ReplaceDic = std::vector<std::pair<QCoordinate, QElementName>>;
    using IconMap = std::map<QElementName, engine::Ref<engine::GameObject>>;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("boxBody1", &QGameCandyGiftDialog::boxBody1);
        c.Field("boxBody2", &QGameCandyGiftDialog::boxBody2);
        c.Field("boxHat", &QGameCandyGiftDialog::boxHat);
        c.Field("boxBody1Array", &QGameCandyGiftDialog::boxBody1Array);
        c.Field("boxBody2Array", &QGameCandyGiftDialog::boxBody2Array);
        c.Field("boxHatArray", &QGameCandyGiftDialog::boxHatArray);
        c.Field("reward1Root", &QGameCandyGiftDialog::reward1Root);
        c.Field("reward2Root", &QGameCandyGiftDialog::reward2Root);
        c.Field("reward3Root", &QGameCandyGiftDialog::reward3Root);
        c.Field("reward1", &QGameCandyGiftDialog::reward1);
        c.Field("reward2", &QGameCandyGiftDialog::reward2);
        c.Field("reward3", &QGameCandyGiftDialog::reward3);
        c.Field("fxRoot", &QGameCandyGiftDialog::fxRoot);
        c.Field("fxgo", &QGameCandyGiftDialog::fxgo);
    }

    // The icons' row above the box, in fxRoot's space.
    static constexpr float kRowHeight = 425.0f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kIconScale = 1.15f;
    static constexpr float kIconGap = 0.1f;
    static constexpr float kEndPause = 0.5f;
    static constexpr float kFxSeconds = 1.0f;
    // The board's last piece rests this long on its cell before its icon is hidden.
    static constexpr float kLandingPause = 0.05f;
    // From the hand-over until the last of `count` pieces has flown onto the board.
    static float FlightSeconds(int count);
    // Where the n-th of `count` icons lines up.
    static float RowX(int count, int index);

    // The dialog shown last; the board's effect takes the icons from it while the pieces fly.
    static engine::Ref<QGameCandyGiftDialog> instance;

    void Init(std::shared_ptr<QEraseRuntimeData> runtime, ReplaceDic replaceDic, Callback callback);
    void OnAppearFinished() override;
    // The icon of that kind in the row in use; none when the row has no such icon.
    engine::Transform* GetBoosterTransform(QElementName kind) const;

    engine::Ref<engine::UiImage> boxBody1;
    engine::Ref<engine::UiImage> boxBody2;
    engine::Ref<engine::UiImage> boxHat;
    std::vector<engine::SpriteName> boxBody1Array;
    std::vector<engine::SpriteName> boxBody2Array;
    std::vector<engine::SpriteName> boxHatArray;
    engine::Ref<engine::GameObject> reward1Root;
    engine::Ref<engine::GameObject> reward2Root;
    engine::Ref<engine::GameObject> reward3Root;
    std::vector<engine::Ref<engine::GameObject>> reward1;
    std::vector<engine::Ref<engine::GameObject>> reward2;
    std::vector<engine::Ref<engine::GameObject>> reward3;
    engine::Ref<engine::GameObject> fxRoot;
    engine::Ref<engine::GameObject> fxgo;

protected:
    void Awake() override;

private:
    void RunIconSequence();

    IconMap _boosterTransformDic1;
    IconMap _boosterTransformDic2;
    IconMap _boosterTransformDic3;
    const IconMap* _currentRewards = nullptr;
    ReplaceDic _replaceDic;
    Callback _callback;
};
