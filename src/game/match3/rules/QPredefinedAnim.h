#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/rules/IEraseAnim.h"

class QEraseCell;
class QEraseFlow;
class QEraseMap;

// The effect catalogue as the rules see it: one method per visible consequence of a rule step,
// each building a timed animation (or several) for the animation player, or nothing. The rules
// never touch views and never wait for an animation; where a method reports a flight time, the
// rules time their own steps by it, so those out values are set even when nothing is drawn.
// Delays are seconds unless named ticks; a tick lasts QSegmentConfig's SecPerSeg.
class QPredefinedAnim {
public:
    // The three-line blast's ends: rows 0 and 1 the left and right x of the three rows, rows 2 and 3
    // the bottom and top y of the three columns.
    using ThreeLineEdges = std::array<std::array<int, 3>, 4>;

    virtual ~QPredefinedAnim() = default;

    // Set for headless runs: every method answers nothing, and the drop step also clears each moved
    // piece's queued drop moves. It may be switched on mid-play (the bonus skip).
    bool isEmptyAnim = false;

    // Flight ticks that hold with or without views.
    // A fish's flight: the distance in cells x 128 / 1000 x PURPLE_FISH_FLY_TIME, truncated.
    static std::uint32_t PurpleFishFlightTicks(QCoordinate from, QCoordinate to);
    // A generator's piece flight on screen: distance / 128 x Collection_Fly_Seg, raised, in 35..50.
    static int CollectionFlightTicks(QCoordinate from, QCoordinate to);

    // Input marks.
    virtual void ShowTapEffect(QCoordinate co, bool canSwap) = 0;
    virtual void HideTapEffect() = 0;

    // Boosters and placed pieces.
    virtual QEraseAnimPtr Hammer(QCoordinate co, float duration) = 0;
    virtual QEraseAnimPtr ArrowErase(QCoordinate co) = 0;
    virtual QEraseAnimPtr CannonErase(QCoordinate co) = 0;
    virtual QEraseAnims ModifyBooster(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                      float delay) = 0;
    virtual QEraseAnims ConstantWinBoosterReplace(const QEraseElementPtr& oldElement,
                                                  const QEraseElementPtr& newElement, float delay) = 0;
    virtual QEraseAnimPtr EnergySpade(QEraseFlow& flow, QEraseCell* cell, float& duration) = 0;

    // Swaps, drops and counters.
    virtual QEraseAnimPtr DropGen(const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr AddTournamentScore(QElementName eleName, QCoordinate co, float delay) = 0;
    virtual QEraseAnimPtr FlySubscript(const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr SwapEffect(const QEraseElementPtr& e, bool horizontal) = 0;
    virtual QEraseAnimPtr SpecialSwapEffect(QCoordinate from, QCoordinate to) = 0;
    virtual QEraseAnimPtr Swap(const QEraseElementPtr& e, bool isFrom, bool checkEnd) = 0;
    virtual QEraseAnimPtr Shuffle(const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr ShuffleFx() = 0;

    // Erases of pieces and collectables.
    virtual QEraseAnimPtr NormalErase(const QEraseElementPtr& e, float delay, bool isPatternMatch,
                                      int combo) = 0;
    virtual QEraseAnims EraseWithCfg(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnimPtr EraseWithFx(const QEraseElementPtr& e, std::string_view effect,
                                      std::string_view sounds) = 0;
    virtual QEraseAnimPtr NoEffectErase(const QEraseElementPtr& e, bool immediate, float delay) = 0;
    virtual QEraseAnims EraseFoam(QEraseMap& board, const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr GemErase(const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr WaterCollect(const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr MouseCollect(const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr FishCollect(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnimPtr AnimalCollect(const QEraseElementPtr& e) = 0;
    virtual QEraseAnims CoinErase(const QEraseElementPtr& e, bool bonusMode) = 0;
    virtual QEraseAnimPtr EraseAddMove(const QEraseElementPtr& e, float delay, bool eraseView) = 0;
    virtual QEraseAnimPtr BearErase(const QEraseElementPtr& e, float delay) = 0;

    // Specials.
    virtual QEraseAnims LineHErase(const QEraseElementPtr& e, QCoordinate left, QCoordinate right, int color,
                                   bool removeView, bool hasBomb, std::string_view effect) = 0;
    virtual QEraseAnims LineVErase(const QEraseElementPtr& e, QCoordinate up, QCoordinate down, int color,
                                   bool removeView, bool hasBomb, std::string_view effect) = 0;
    virtual QEraseAnims BombErase(const QEraseElementPtr& e, const std::vector<QCoordinate>& cells,
                                  std::string_view sound) = 0;
    virtual QEraseAnimPtr SmallCrossErase(const QEraseElementPtr& e, float delay, std::string_view effect,
                                          std::string_view sound) = 0;
    virtual QEraseAnimPtr Square3x3Erase(const QEraseElementPtr& e) = 0;
    virtual QEraseAnimPtr FlyPlane(const QEraseElementPtr& e, std::string_view effect, float flightSeconds,
                                   QCoordinate target, QEraseFlow& flow) = 0;
    // flightTicks is set in every case.
    virtual QEraseAnimPtr PurpleFish(const QEraseElementPtr& e, QCoordinate target,
                                     std::uint32_t& flightTicks, bool eraseView, float delay) = 0;
    virtual QEraseAnimPtr IncreaseEnergy(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnims CombieToSpecial(const QEraseElementPtr& e, QCoordinate center, int index) = 0;
    virtual QEraseAnims CombieErase(const QEraseElementPtr& e, int index) = 0;

    // Colour erase rays; delays and flight times in ticks.
    virtual QEraseAnimPtr MagicEraseRay(const QEraseElementPtr& center,
                                        const std::vector<QCoordinate>& targets,
                                        const std::vector<std::uint32_t>& delayTimes,
                                        const std::vector<std::uint32_t>& rayTimes, int color,
                                        std::string_view turnMsg) = 0;
    virtual QEraseAnimPtr MagicEraseStart(const QEraseElementPtr& magic, std::uint32_t duration) = 0;
    virtual QEraseAnimPtr MagicEraseEnd(const QEraseElementPtr& magic,
                                        const std::vector<QCoordinate>& targets) = 0;
    virtual QEraseAnimPtr MagicErase(const QEraseElementPtr& center, const QEraseElementPtr& colorElement,
                                     const std::vector<QCoordinate>& targets,
                                     const std::vector<std::uint32_t>& delays,
                                     const std::vector<std::uint32_t>& rayTimes, std::uint32_t duration,
                                     int color, std::string_view turnMsg) = 0;

    // Two specials swapped together.
    // Three animations: the blast at once, then the horizontal and the vertical rocket pairs.
    virtual QEraseAnims LineCross(const QEraseElementPtr& moved, const QEraseElementPtr& other,
                                  QCoordinate left, QCoordinate right, QCoordinate up, QCoordinate down) = 0;
    virtual QEraseAnimPtr ThreeLineErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                         const ThreeLineEdges& edges) = 0;
    virtual QEraseAnimPtr SuperBombErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                         const std::vector<QCoordinate>& cells) = 0;
    virtual QEraseAnimPtr FullScreenErase(const QEraseElementPtr& moved, const QEraseElementPtr& other,
                                          std::uint32_t delay) = 0;

    // Generated elements (the generation builders of a response).
    virtual QEraseAnims SimpleGen(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnims CombieTurn(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnims GenJam(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnims GenFoam(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnims GenHoney(const QEraseElementPtr& e, float delay) = 0;
    virtual QEraseAnims GenSpecialGrass(const QEraseElementPtr& e, float delay) = 0;

    // Replacements (the replacement builders of a response).
    virtual QEraseAnims ModifyWithCfg(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                      float delay) = 0;
    virtual QEraseAnims BonusModeTurnSpecial(const QEraseElementPtr& oldElement,
                                             const QEraseElementPtr& newElement, float delay) = 0;
    virtual QEraseAnims MagicTurnElement(const QEraseElementPtr& oldElement,
                                         const QEraseElementPtr& newElement, float delay) = 0;
    virtual QEraseAnims ModifyDirectly(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                       float delay) = 0;
    virtual QEraseAnims ShellOpen(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                  float delay) = 0;
    virtual QEraseAnims ShellClose(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                   float delay) = 0;
    virtual QEraseAnims ModifyColorWood(const QEraseElementPtr& oldElement,
                                        const QEraseElementPtr& newElement, float delay) = 0;

    // Obstacles, collectables and generators. flightTicks is 0 without views.
    virtual QEraseAnimPtr CollectionGen(const QEraseElementPtr& generator, QCoordinate target,
                                        QElementName name, int& flightTicks) = 0;
    virtual QEraseAnimPtr GiftBox(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                                  int& flightTicks) = 0;
    // One delay per target (0 without views); empty without targets.
    virtual QEraseAnimPtr BubbleMachineErase(const QEraseElementPtr& machine, QEraseMap& board,
                                             const std::vector<QEraseElementPtr>* targets,
                                             std::vector<float>& delays) = 0;
    virtual QEraseAnims RainBowErase(const QEraseElementPtr& e, int colorIndex, bool erased) = 0;
    virtual QEraseAnims AppleBox(const QEraseElementPtr& box, int applesTaken) = 0;
    virtual QEraseAnimPtr EraseColorBox(const QEraseElementPtr& e, const std::vector<int>& colors) = 0;
    virtual QEraseAnimPtr EraseColorBottle(const QEraseElementPtr& e, const std::vector<int>& colors) = 0;
    virtual QEraseAnims FullScreenColorBoxErase(const QEraseElementPtr& box, std::uint32_t delay) = 0;
    virtual QEraseAnimPtr CakeErase(const QEraseElementPtr& cake, int levelWhenHit) = 0;
    virtual QEraseAnimPtr PuddingErase(const QEraseElementPtr& pudding, int levelWhenHit) = 0;
    virtual QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button, int oldLevel) = 0;
    // One triggered step of a button set off by a linked button.
    virtual QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button) = 0;
    // Plays at once; always answers nothing.
    virtual QEraseAnimPtr SafeBoxEraseOneLayer(const QEraseElementPtr& box, int layersBefore) = 0;
    virtual QEraseAnims SpreadSandJarErase(const QEraseElementPtr& jar,
                                           const std::vector<QCoordinate>& cells) = 0;
    virtual QEraseAnims HoneyJarErase(const QEraseElementPtr& jar) = 0;
    virtual QEraseAnims FlowerPotErase(const QEraseElementPtr& pot, bool noGrassMsg) = 0;
    virtual QEraseAnims CollectTargetAndEraseWithFx(const QEraseElementPtr& e, QElementName collected,
                                                    std::string_view animName, float eraseDelay) = 0;
    virtual QEraseAnimPtr EraseColorWoodWithFx(const QEraseElementPtr& e, std::string_view effect,
                                               std::string_view sounds) = 0;
    virtual QEraseAnimPtr SyncMouseHoleState(const QEraseElementPtr& hole, bool force) = 0;
};
