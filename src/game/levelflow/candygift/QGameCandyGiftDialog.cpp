/*
 * Plays the candy gift at the start of a level: Init picks the box look and the icon row from the
 * pieces to be placed, and OnAppearFinished starts the timed sequence. The sequence moves the
 * icons one by one into a row in fxRoot, runs the caller's callback, waits for the flight and
 * closes the dialog. Init must come before the dialog has finished appearing, because the sequence
 * reads the replace list, the icon map and the callback it stores. While the pieces fly, the icons
 * are reached through instance and GetBoosterTransform.
 */
#include "game/levelflow/candygift/QGameCandyGiftDialog.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/timers/BehaviourExt.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/QEraseConfig.h"

engine::Ref<QGameCandyGiftDialog> QGameCandyGiftDialog::instance;

namespace {

// Pairs icons with kinds by position, so the order of each icon list must match the kinds given in
// Init. A missing or empty icon leaves its kind out of the map, and GetBoosterTransform then gives
// null for it.
QGameCandyGiftDialog::IconMap MapIcons(const std::vector<engine::Ref<engine::GameObject>>& icons,
                                       std::initializer_list<QElementName> kinds) {
    QGameCandyGiftDialog::IconMap map;
    std::size_t i = 0;
    for (QElementName kind : kinds) {
        if (i < icons.size() && icons[i]) map[kind] = icons[i];
        ++i;
    }
    return map;
}

// An index out of range or a sprite that is not found leaves the image as it was.
void SetBoxSprite(engine::UiImage* image, const std::vector<engine::SpriteName>& sprites, int index) {
    if (!image || index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (auto sprite = engine::SpriteLookup::Find(sprites[static_cast<std::size_t>(index)].name))
        image->SetSprite(std::move(sprite));
}

}  // namespace

// Counts other than 2 and 3 use the row of four: RowX(4, 1) is -80. An index outside the row in
// use gives the centre, 0, instead of reading past the table.
float QGameCandyGiftDialog::RowX(int count, int index) {
    static constexpr float kTwo[] = {-120.0f, 120.0f};
    static constexpr float kThree[] = {-200.0f, 0.0f, 200.0f};
    static constexpr float kFour[] = {-240.0f, -80.0f, 80.0f, 240.0f};
    if (index < 0) return 0.0f;
    if (count == 2) return index < 2 ? kTwo[index] : 0.0f;
    if (count == 3) return index < 3 ? kThree[index] : 0.0f;
    return index < 4 ? kFour[index] : 0.0f;
}

void QGameCandyGiftDialog::Awake() {
    QGameDialogBase::Awake();
    // The pieces fly onto the board under it: the dim mask must not darken the board.
    SetIsIgnoreMask(true);
}

void QGameCandyGiftDialog::Init(std::shared_ptr<QEraseRuntimeData> runtime, ReplaceDic replaceDic,
                                Callback callback) {
    GetEventComp().Send(GameEvents::PlayAudio::Create(std::string("ui_candy_gift")));
    // Each Init replaces the reference, so the board's effect finds the icons of the latest gift.
    instance = engine::Ref<QGameCandyGiftDialog>(this);
    _boosterTransformDic1 = MapIcons(reward1, {QElementName::SQUARE_ERASE, QElementName::LINE_H});
    _boosterTransformDic2 =
        MapIcons(reward2, {QElementName::SQUARE_ERASE, QElementName::LINE_H, QElementName::BOMB});
    _boosterTransformDic3 = MapIcons(reward3, {QElementName::SQUARE_ERASE, QElementName::LINE_H,
                                               QElementName::BOMB, QElementName::COLOR_ERASE});
    // Read before replaceDic is moved into the member below, after which its size could no longer
    // be relied on.
    const int n = static_cast<int>(replaceDic.size());
    // The box grows with the gift of the play (its look for 2, 3 and 4 pieces), even where the board
    // had room for fewer of them.
    const QEraseMapExtraData* extra = runtime ? runtime->extraMapData.get() : nullptr;
    // Without gift data the number of placed pieces decides the look as well.
    const int pieces =
        extra && extra->candyGiftBooster() ? static_cast<int>(extra->candyGiftBooster()->size()) : n;
    // 2 pieces give look 0 and 4 give look 2; a single piece gives -1, which SetBoxSprite ignores.
    const int look = pieces - 2;
    SetBoxSprite(boxBody1.Get(), boxBody1Array, look);
    SetBoxSprite(boxBody2.Get(), boxBody2Array, look);
    SetBoxSprite(boxHat.Get(), boxHatArray, look);
    // The row follows the pieces really placed, not the box look: a gift of 4 with room for 3
    // shows the largest box with the row of three. The pointer refers to a map inside this dialog
    // and so lives as long as the dialog does.
    _currentRewards = n == 4   ? &_boosterTransformDic3
                      : n == 3 ? &_boosterTransformDic2
                               : &_boosterTransformDic1;
    if (engine::GameObject* row = reward1Root.Get()) row->SetActive(n == 2);
    if (engine::GameObject* row = reward2Root.Get()) row->SetActive(n == 3);
    if (engine::GameObject* row = reward3Root.Get()) row->SetActive(n == 4);
    _replaceDic = std::move(replaceDic);
    _callback = std::move(callback);
}

void QGameCandyGiftDialog::OnAppearFinished() {
    // The icons start before AppearEvent is raised, and the effect object is switched off
    // kFxSeconds later, independently of the sequence.
    RunIconSequence();
    if (AppearEvent.Count() > 0) AppearEvent.Raise();
    engine::Ref<engine::GameObject> fx(fxgo);
    BehaviourExt::Delay(this, kFxSeconds, [fx] {
        if (fx) fx->SetActive(false);
    });
}

// Null before Init, for a kind outside the current row, and for an icon that no longer exists, so
// callers have to check the result.
engine::Transform* QGameCandyGiftDialog::GetBoosterTransform(QElementName kind) const {
    if (!_currentRewards) return nullptr;
    auto found = _currentRewards->find(kind);
    if (found == _currentRewards->end() || !found->second) return nullptr;
    return &found->second->GetTransform();
}

void QGameCandyGiftDialog::RunIconSequence() {
    auto sequence = engine::Tweens::Sequence();
    sequence->SetTarget(Owner());
    engine::GameObject* row = fxRoot.Get();
    const int count = static_cast<int>(_replaceDic.size());
    for (int i = 0; i < count; ++i) {
        engine::Transform* icon = GetBoosterTransform(_replaceDic[static_cast<std::size_t>(i)].second);
        if (icon && row) {
            engine::Ref<engine::GameObject> iconRef(&icon->Owner());
            engine::Ref<engine::GameObject> rowRef(row);
            const glm::vec3 target(RowX(count, i), kRowHeight, 0.0f);
            // The positions are worked out when the icon's turn comes, not while the sequence is
            // built, so they match where the icon and the row are at that moment.
            sequence->AppendCallback([iconRef, rowRef, target] {
                if (!iconRef || !rowRef) return;
                engine::Transform& moved = iconRef->GetTransform();
                // The target is given in the row's space but the icon still hangs under its old
                // parent, so the point goes through world space into that parent's space.
                const glm::vec3 world = rowRef->GetTransform().TransformPoint(target);
                engine::GameObject* parent = iconRef->Parent();
                const glm::vec3 local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
                // A UI element is placed through its rectangle, which the layout keeps it at.
                if (iconRef->GetComponent<engine::RectTransform>()) {
                    // The start place is captured once, so the getter keeps returning it while the
                    // setter moves the icon.
                    const glm::vec2 from(moved.LocalPosition());
                    engine::Tweens::ToVec2([from] { return from; },
                                           [iconRef](const glm::vec2& place) {
                                               if (!iconRef) return;
                                               if (auto* r = iconRef->GetComponent<engine::RectTransform>())
                                                   r->SetPlaceInParent(place);
                                           },
                                           glm::vec2(local), kMoveSeconds)
                        ->SetTarget(*iconRef)
                        .OnComplete([iconRef, rowRef, target] {
                            if (!iconRef || !rowRef) return;
                            // The parent changes first, because target is a place in the row's
                            // space and would mean another spot under the old parent.
                            iconRef->SetParent(rowRef.Get(), true);
                            if (auto* r = iconRef->GetComponent<engine::RectTransform>())
                                r->SetPlaceInParent(glm::vec2(target));
                        });
                } else {
                    engine::Tweens::LocalMove(moved, local, kMoveSeconds)
                        ->SetTarget(*iconRef)
                        .OnComplete([iconRef, rowRef] {
                            if (iconRef && rowRef) iconRef->SetParent(rowRef.Get(), true);
                        });
                }
                // Turning and scaling run alongside the move and last equally long, so the icon
                // arrives upright and at its row size.
                engine::Tweens::LocalRotate(moved, 0.0f, kMoveSeconds)->SetTarget(*iconRef);
                engine::Tweens::Scale(moved, glm::vec3(kIconScale, kIconScale, 0.0f), kMoveSeconds)
                    ->SetTarget(*iconRef);
            });
        }
        // Added even for a piece without an icon, so the time of the hand-over depends on the
        // number of pieces alone.
        sequence->AppendInterval(kIconGap);
    }
    sequence->AppendInterval(kEndPause);
    engine::Ref<QGameCandyGiftDialog> self(this);
    sequence->AppendCallback([self] {
        if (!self) return;
        // Taken out of the member before the call, so it runs from a local copy that outlives any
        // change to the dialog, and the member can't start it a second time.
        Callback callback = std::move(self->_callback);
        self->_callback = nullptr;
        if (callback) callback();
    });
    // The board flies the pieces from these icons, each a little after the one before; the icons
    // go with the dialog, so it closes once the last has landed.
    sequence->AppendInterval(FlightSeconds(count));
    sequence->AppendCallback([self] {
        if (self) self->CloseDialog();
    });
}

// Four pieces take three gaps, then one flight and the landing pause; 0 or 1 piece has no gap, as
// the count is kept from going negative. The gap and flight time come from the board's own
// settings, which keeps the closing in step with them.
float QGameCandyGiftDialog::FlightSeconds(int count) {
    const float last = static_cast<float>(std::max(count - 1, 0)) * QEraseFlow::kConstantWinGap;
    return last + QMatch3::QEraseConfig::segConfig().CONSTANT_WIN_BOOSTER_FLY + kLandingPause;
}

POMVALE_COMPONENT(QGameCandyGiftDialog, "QGameCandyGiftDialog", QGameDialogBase)
