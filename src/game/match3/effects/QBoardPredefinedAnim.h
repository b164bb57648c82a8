#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Ref.h"
#include "game/core/types/QLvTarget.h"
#include "game/match3/effects/QEmptyPredefinedAnim.h"
#include "game/match3/model/QDirection.h"

class QEraseRuntimeData;

namespace engine {
class AnimationCurve;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace QMatch3 {

class QAnimationPlayer;
class QEraseElementView;
class QEraseGameDialog;
class QEraseMapBoard;

// The colour burst of a coloured piece, by its colour 1..6; empty for other names.
std::string ColourBurstOf(const QEraseElement& e);
class LadderItem;
struct QElementCfgItem;

// The board's effect catalogue: for each visible consequence of a rule step it drives views, pooled
// effects, sounds, haptics and the HUD's counters, and hands back timed animations for the player.
//
// With the empty switch on (headless runners, or a skipped bonus phase) every method answers
// exactly as the empty catalogue does, out values included: each one starts by asking the switch
// and hands the call to the empty catalogue's own code.
//
// Index: wiring and shared helpers; swaps and refused moves; piece and special erases;
// combinations and replacements; generated elements; board motion and pushes; line clears; the
// plane; obstacle erases; collectables; colour specials and board-wide blasts; hints and tap
// marks; obstacle effects; boosters, moves and score; level-stepping obstacles.
class QBoardPredefinedAnim : public QEmptyPredefinedAnim {
public:
    using Callback = std::function<void()>;
    using FxAction = std::function<void(engine::GameObject&)>;

    // What the catalogue reads of the HUD: where a target's counter sits, whether it has finished
    // counting, and where the moves label is (world points).
    struct HudLookups {
        std::function<glm::vec3(QLvTarget)> targetPosition;
        std::function<bool(QLvTarget)> targetDisplayFinished;
        std::function<glm::vec3()> movesLabelPosition;
    };
    // What the catalogue asks of the HUD: for extra moves its add-moves feedback with a sound, the
    // object its flights hang under and the move root of the continue offer while one is open; and
    // to hide its booster bar (false) or show it again (true) while an effect fills the bottom.
    struct HudActions {
        std::function<void(const std::string&)> playMoveOrTime;
        std::function<engine::Transform*()> hudParent;
        std::function<std::optional<glm::vec3>()> continueMoveRoot;
        std::function<void(bool appear)> setBottomBar;
    };

    explicit QBoardPredefinedAnim(QEraseMapBoard* board);

    // Wiring.
    void Init(QEraseGameDialog* ui, std::shared_ptr<QEraseRuntimeData> runtime);
    void SetCurrentMap(std::shared_ptr<QEraseMap> map);
    void SetHudLookups(HudLookups lookups) { _hud = std::move(lookups); }
    void SetHudActions(HudActions moves) { _hudActions = std::move(moves); }
    // The presentation's own random source: effects draw from it, never from the model's.
    void SeedPresentation(std::uint32_t seed) { _random.Seed(seed); }
    base::Random& random() { return _random; }
    QAnimationPlayer* player() const;
    QEraseMapBoard* mapBoard() const { return _mapBoard; }

    // Shared helpers.
    bool NeedFlyTarget(QElementName name) const;
    void IncreaseTargetDisplay(QLvTarget target) const;
    void ReduceTargetDisplay(QLvTarget target) const;
    void SyncTargetDisplay(QLvTarget target) const;
    void IncreaseSubscriptDisplay(const QEraseElementPtr& element) const;
    QEraseAnimPtr FlyToTarget(const QEraseElementPtr& element, bool removeOldView, glm::vec3 start,
                              float delay);
    QEraseAnimPtr FlyToTarget(const QEraseElementPtr& element, bool removeOldView, float delay);
    std::shared_ptr<const engine::AnimationCurve> GetFlyTargetAnimationCurve(QLvTarget target,
                                                                             bool isScale) const;
    std::string GetFlyTargetFloatAnimation(QLvTarget target, const QEraseElement& element) const;
    float GetFlyTargetSize(const QEraseElement& element) const;
    std::uint32_t GetFriendCollectDelay() const;
    void FxWithDuration(const std::string& name, QCoordinate cell, float duration, float delay,
                        FxAction begin = {}, FxAction finish = {}, engine::Transform* parent = nullptr);
    // Puts the particles of a pooled effect on the effect layer, over the pieces.
    static void DrawOverPieces(engine::GameObject& fx);
    void PlayAudio(std::string_view name) const;
    void PlayRandomAudio(const std::vector<std::string>& names);
    void PlayRandomAudio(std::string_view names);
    void AppendCommonErase(const QEraseElementPtr& element, engine::Sequence& sequence);
    void TweenDelay(Callback callback, float duration);
    QEraseElementView* CreateElementView(const QEraseElementPtr& element);
    void ReleaseElementView(const QEraseElementPtr& element);
    void FlashCellGround(QCoordinate cell, float delay);
    void FlashElementGround(const QEraseElementPtr& element, float delay);
    engine::SequencePtr EraseElementTween(const QEraseElementPtr& element, float delay);
    engine::SequencePtr ModifyElementTween(const QEraseElementPtr& oldElement,
                                           const QEraseElementPtr& newElement, float delay,
                                           const QElementCfgItem& cfg);
    void KillHintBounce(engine::Transform* transform);
    void ScaleParticle(engine::GameObject& object, float scale);
    void PlayElementTap(QCoordinate cell);
    float PlayAnimToAllUnderLayer(const QEraseElementPtr& top, const std::string& animName);

    // Swaps and refused moves.
    QEraseAnimPtr Swap(const QEraseElementPtr& e, bool isFrom, bool checkEnd) override;
    QEraseAnimPtr SwapEffect(const QEraseElementPtr& e, bool horizontal) override;
    QEraseAnimPtr SpecialSwapEffect(QCoordinate from, QCoordinate to) override;
    QEraseAnims InValidMove(QCoordinate co, QDirection dir);
    QEraseAnimPtr InValidMoveAnim(const QEraseElementPtr& element, QDirection dir);

    // Piece and special erases.
    QEraseAnimPtr NormalErase(const QEraseElementPtr& e, float delay, bool isPatternMatch,
                              int combo) override;
    QEraseAnimPtr GemErase(const QEraseElementPtr& e) override;
    QEraseAnimPtr NoEffectErase(const QEraseElementPtr& e, bool immediate, float delay) override;
    QEraseAnims BombErase(const QEraseElementPtr& e, const std::vector<QCoordinate>& cells,
                          std::string_view sound) override;
    QEraseAnimPtr SmallCrossErase(const QEraseElementPtr& e, float delay, std::string_view effect,
                                  std::string_view sound) override;
    QEraseAnimPtr SquareErase(const QEraseElementPtr& e);
    QEraseAnimPtr Square3x3Erase(const QEraseElementPtr& e) override;
    QEraseAnims EraseWithCfg(const QEraseElementPtr& e, float delay) override;
    QEraseAnims ModifyWithCfg(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                              float delay) override;

    // Combinations and replacements.
    QEraseAnims CombieToSpecial(const QEraseElementPtr& e, QCoordinate center, int index) override;
    QEraseAnims CombieErase(const QEraseElementPtr& e, int index) override;
    QEraseAnims CombieTurn(const QEraseElementPtr& e, float delay) override;
    QEraseAnims BonusModeTurnSpecial(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                     float delay) override;
    QEraseAnims ConstantWinBoosterReplace(const QEraseElementPtr& oldElement,
                                          const QEraseElementPtr& newElement, float delay) override;
    QEraseAnims ModifyDirectly(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                               float delay) override;
    QEraseAnims DecreaseLayerModify(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                    float delay);

    // Generated elements.
    QEraseAnimPtr DropGen(const QEraseElementPtr& e) override;
    QEraseAnims SimpleGen(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenJam(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenFoam(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenHoney(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenSpecialGrass(const QEraseElementPtr& e, float delay) override;
    QEraseAnimPtr CollectionGen(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                                int& flightTicks) override;
    QEraseAnimPtr GiftBox(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                          int& flightTicks) override;
    QEraseAnimPtr IncreaseEnergy(const QEraseElementPtr& e, float delay) override;

    // Board motion and pushes.
    QEraseAnimPtr Shuffle(const QEraseElementPtr& e) override;
    QEraseAnimPtr ShuffleFx() override;
    QEraseAnimPtr Appearance(const QEraseElementPtr& e, float delay);
    QEraseAnimPtr AppearanceForHide(const QEraseElementPtr& e, float delay);
    QEraseAnimPtr Disappear(QEraseElementView& view, float duation);
    void BombAreaPush(QCoordinate co, int range, int force, float speed, float delay);
    void LinePush(QCoordinate co, QDirection dir, int len, float speed, int range, int force, float delay,
                  bool includeStart);
    void PushCell(QCoordinate co, glm::vec2 f, float delay);

    // Line clears. The rocket pair's animation lasts only its start delay: the rockets, the
    // flashes and the bursts are timed pooled effects that fly outside the player.
    QEraseAnimPtr RocketLineH(QCoordinate center, QCoordinate leftEnd, QCoordinate rightEnd, float delay,
                              int color, bool playAudio);
    QEraseAnimPtr RocketLineV(QCoordinate center, QCoordinate upEnd, QCoordinate downEnd, float delay,
                              int color, bool playAudio);
    QEraseAnims LineHErase(const QEraseElementPtr& e, QCoordinate left, QCoordinate right, int color,
                           bool removeView, bool hasBomb, std::string_view effect) override;
    QEraseAnims LineVErase(const QEraseElementPtr& e, QCoordinate up, QCoordinate down, int color,
                           bool removeView, bool hasBomb, std::string_view effect) override;
    // From a cell, at once and outside the player.
    void LineHErase(QCoordinate co, QCoordinate left, QCoordinate right, int color, bool hasBomb,
                    std::string_view effect);
    void LineVErase(QCoordinate co, QCoordinate up, QCoordinate down, int color, bool hasBomb,
                    std::string_view effect);
    QEraseAnims LineCross(const QEraseElementPtr& moved, const QEraseElementPtr& other, QCoordinate left,
                          QCoordinate right, QCoordinate up, QCoordinate down) override;
    QEraseAnimPtr ThreeLineErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                 const ThreeLineEdges& edges) override;
    QEraseAnimPtr ArrowErase(QCoordinate co) override;
    QEraseAnimPtr CannonErase(QCoordinate co) override;

    // The square special's plane. Its path is worked out once at take-off: from a 52-degree climb
    // it turns, ever tighter, away from a target on its left or towards one on its right, until
    // it points at the target; `turned` is the signed sum of its turns in degrees.
    struct PlaneRoute {
        std::vector<glm::vec3> points;
        float turned = 0.0f;
    };
    static PlaneRoute PlaneFlightPath(glm::vec3 from, glm::vec3 to);
    QEraseAnimPtr FlyPlane(const QEraseElementPtr& e, std::string_view effect, float flightSeconds,
                           QCoordinate target, QEraseFlow& flow) override;
    void PlayLockElementEffect(QCoordinate co);

    // Obstacle erases.
    QEraseAnimPtr EraseWithFx(const QEraseElementPtr& e, std::string_view effect,
                              std::string_view sounds) override;
    QEraseAnimPtr EraseColorWoodWithFx(const QEraseElementPtr& e, std::string_view effect,
                                       std::string_view sounds) override;
    QEraseAnims ModifyColorWood(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                float delay) override;
    QEraseAnimPtr EraseColorBox(const QEraseElementPtr& e, const std::vector<int>& colors) override;
    QEraseAnimPtr EraseColorBottle(const QEraseElementPtr& e, const std::vector<int>& colors) override;
    QEraseAnimPtr SafeBoxEraseOneLayer(const QEraseElementPtr& box, int layersBefore) override;
    QEraseAnims ModifyBooster(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                              float delay) override;
    QEraseAnims RainBowErase(const QEraseElementPtr& e, int colorIndex, bool erased) override;
    QEraseAnims AppleBox(const QEraseElementPtr& box, int applesTaken) override;

    // Collectables.
    QEraseAnimPtr WaterCollect(const QEraseElementPtr& e) override;
    QEraseAnimPtr FishCollect(const QEraseElementPtr& e, float delay) override;
    QEraseAnimPtr AnimalCollect(const QEraseElementPtr& e) override;
    void CollectTarget(const QEraseElementPtr& target, std::string_view animationName, bool removeOldView,
                       float delay, engine::SpriteRenderer* sprite);
    QEraseAnimPtr FlySubscript(const QEraseElementPtr& e) override;

    // Colour specials and board-wide blasts.
    QEraseAnimPtr FullScreenErase(const QEraseElementPtr& moved, const QEraseElementPtr& other,
                                  std::uint32_t delay) override;
    QEraseAnims FullScreenColorBoxErase(const QEraseElementPtr& box, std::uint32_t delay) override;
    QEraseAnimPtr MagicEraseStart(const QEraseElementPtr& magic, std::uint32_t duration) override;
    QEraseAnimPtr MagicEraseRay(const QEraseElementPtr& center, const std::vector<QCoordinate>& targets,
                                const std::vector<std::uint32_t>& delayTimes,
                                const std::vector<std::uint32_t>& rayTimes, int color,
                                std::string_view turnMsg) override;
    // The burst, the sound and the flash of every picked cell at once, then the special's shrink.
    QEraseAnimPtr MagicEraseEnd(const QEraseElementPtr& magic,
                                const std::vector<QCoordinate>& targets) override;
    QEraseAnimPtr MagicErase(const QEraseElementPtr& center, const QEraseElementPtr& colorElement,
                             const std::vector<QCoordinate>& targets,
                             const std::vector<std::uint32_t>& delays,
                             const std::vector<std::uint32_t>& rayTimes, std::uint32_t duration, int color,
                             std::string_view turnMsg) override;
    QEraseAnims MagicTurnElement(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                 float delay) override;
    QEraseAnimPtr SuperBombErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                 const std::vector<QCoordinate>& cells) override;

    // Hints and tap marks. The hint loop and the marker live on the tweening library's clock,
    // outside the player.
    void HintNormal(const std::vector<QCoordinate>& cos, QCoordinate from, QCoordinate to, bool isSpecialSwap,
                    bool scale);
    void HintMerge(const std::vector<QCoordinate>& cos, QCoordinate from, QCoordinate to);
    void HintSpecial(const std::vector<QCoordinate>& cos, QCoordinate from, QCoordinate to);
    void HintDoubleTap(QCoordinate doubleTap);
    void HideHint();
    bool HasHint() const { return _hintSeq != nullptr; }
    void ShowTapEffect(QCoordinate co, bool canSwap) override;
    void HideTapEffect() override;

    // Obstacle effects.
    QEraseAnimPtr SyncMouseHoleState(const QEraseElementPtr& hole, bool force) override;
    QEraseAnimPtr MouseCollect(const QEraseElementPtr& e) override;
    QEraseAnimPtr MouseHoleRefresh(const QEraseElementPtr& hole);
    QEraseAnimPtr BubbleMachineErase(const QEraseElementPtr& machine, QEraseMap& board,
                                     const std::vector<QEraseElementPtr>* targets,
                                     std::vector<float>& delays) override;
    QEraseAnims EraseFoam(QEraseMap& board, const QEraseElementPtr& e) override;
    QEraseAnims SpreadSandJarErase(const QEraseElementPtr& jar,
                                   const std::vector<QCoordinate>& cells) override;
    QEraseAnims HoneyJarErase(const QEraseElementPtr& jar) override;
    QEraseAnims FlowerPotErase(const QEraseElementPtr& pot, bool noGrassMsg) override;
    QEraseAnims ShellOpen(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                          float delay) override;
    QEraseAnims ShellClose(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                           float delay) override;
    QEraseAnims CollectTargetAndEraseWithFx(const QEraseElementPtr& e, QElementName collected,
                                            std::string_view animName, float eraseDelay) override;
    QEraseAnims CoinErase(const QEraseElementPtr& e, bool bonusMode) override;
    void Iceberg(const QEraseElementPtr& e, QCoordinate co);
    void FlapActive(const QEraseElementPtr& e, bool active);

    // Boosters, moves and score.
    QEraseAnimPtr Hammer(QCoordinate co, float duration) override;
    QEraseAnimPtr EnergySpade(QEraseFlow& flow, QEraseCell* cell, float& duration) override;
    QEraseAnimPtr PurpleFish(const QEraseElementPtr& e, QCoordinate target, std::uint32_t& flightTicks,
                             bool eraseView, float delay) override;
    float AddMoveOrTime(bool isMove, int moveAdd);
    QEraseAnimPtr EraseAddMove(const QEraseElementPtr& e, float delay, bool eraseView) override;
    QEraseAnimPtr AddTournamentScore(QElementName eleName, QCoordinate co, float delay) override;
    void LadderUnlock(LadderItem* view, QCoordinate co);

    // Level-stepping obstacles.
    QEraseAnimPtr BearErase(const QEraseElementPtr& e, float delay) override;
    QEraseAnimPtr CakeErase(const QEraseElementPtr& cake, int oldLevel) override;
    QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button, int oldLevel) override;
    QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button) override;
    QEraseAnimPtr PuddingErase(const QEraseElementPtr& pudding, int layer) override;

private:
    struct PendingFx;
    // The rays of one colour-erase call share their colour, their turn message and one hit flag.
    struct RaySet {
        int color = 0;
        std::string turnMsg;
        std::uint32_t duration = 0;
        bool hit = true;
    };
    void LaunchRay(const std::shared_ptr<RaySet>& set, QCoordinate from, QCoordinate target,
                   std::uint32_t delayTicks, std::uint32_t rayTicks, bool combined);
    // The world point of a target's HUD counter.
    glm::vec3 TargetPosition(QLvTarget target) const;
    // A new playing sequence bound to the board's object: its steps call back into the catalogue,
    // so they end with the board.
    engine::SequencePtr NewSequence() const;
    static QEraseAnimPtr Wrap(engine::TweenPtr tween);
    static QEraseAnims WrapOne(engine::TweenPtr tween);
    glm::vec3 CellCentre(QCoordinate cell) const;
    engine::GameObject* EffectRoot() const;
    void LaunchRocket(const std::string& fx, QCoordinate from, QCoordinate end, float angle, glm::vec2 stop,
                      float delay, float flight, bool hits);
    void LineBlast(const QEraseElementPtr& e, QCoordinate co, QCoordinate lowEnd, QCoordinate highEnd,
                   bool horizontal, bool removeView, bool hasBomb, const std::string& fxName);
    int GridWidth() const;
    int GridHeight() const;
    void FreezeSpecialUnderFoam(QCoordinate cell);
    QEraseAnimPtr ThrowToCell(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                              int& flightTicks, bool giftBox);
    void HintBreath(QCoordinate from, QCoordinate to, glm::vec2 moveTo1, glm::vec2 moveTo2);
    void HintPulse(const std::vector<QCoordinate>& cos, QCoordinate to);
    void FlyMoveToLabel(glm::vec3 start);
    void StepDownLevel(const QEraseElementPtr& e, int oldLevel, bool button, engine::Sequence& sequence);
    void LastStepOff(const QEraseElementPtr& e, bool button);
    void RedrawButtonChain(const QEraseElementPtr& button);

    QEraseMapBoard* _mapBoard = nullptr;
    QEraseGameDialog* _gameUI = nullptr;
    std::shared_ptr<QEraseRuntimeData> _runtimeData;
    std::shared_ptr<QEraseMap> _eraseMap;
    HudLookups _hud;
    base::Random _random;

    HudActions _hudActions;
    // The hint loop, the outlines it breathes and the pooled marks of the hints and the tap.
    engine::SequencePtr _hintSeq;
    std::vector<engine::Ref<engine::SpriteRenderer>> _outLineRenders;
    std::vector<engine::Ref<QEraseElementView>> _outLineElementViews;
    engine::Ref<engine::GameObject> _fxSpecialHint;
    engine::Ref<engine::GameObject> _tapEffect;
    // Game time of the last fish start sound: fish leaving together sound once.
    float _lastPlayFishTime = -1.0f;
};

}  // namespace QMatch3
