/*
 * Gives the rules an implementation of the QPredefinedAnim interface that plays nothing, so the
 * same effect calls can be made with or without a board on screen. The constructor raises an
 * inherited flag, and the rest of the class is overrides meant to be reached through the base
 * type. Answers travel by two routes: the return value, which is one animation or a set of them,
 * and in a few methods a non-const reference that the caller can read afterwards. That second
 * route carries the times the rules depend on, so it matters even where the return value is empty.
 */
#pragma once

#include "game/match3/rules/QPredefinedAnim.h"

// The catalogue of a run without views (the bot, board tests, headless plays and benchmarks):
// every method answers nothing, yet the flight times the rules time their own steps by are
// reported as they are without views, so a headless run resolves moves the same way every time.
class QEmptyPredefinedAnim : public QPredefinedAnim {
public:
    // The flag is inherited, and a constructor's initialiser list cannot name a base class member,
    // so it is assigned in the body. The base constructor has finished by then, so code running
    // inside it still sees the base's own value.
    QEmptyPredefinedAnim() { isEmptyAnim = true; }

    // The override keyword, here and on every method below, makes the compiler reject a signature
    // that no longer matches the base. Without it, a parameter changed in the base would leave an
    // unrelated method here, and calls through the base type would stop arriving.
    void ShowTapEffect(QCoordinate co, bool canSwap) override;
    void HideTapEffect() override;
    QEraseAnimPtr Hammer(QCoordinate co, float duration) override;
    QEraseAnimPtr ArrowErase(QCoordinate co) override;
    QEraseAnimPtr CannonErase(QCoordinate co) override;
    // The return type is bound to the base as well: a method cannot move between QEraseAnims and
    // QEraseAnimPtr in this class alone, because the override would no longer compile.
    QEraseAnims ModifyBooster(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                              float delay) override;
    QEraseAnims ConstantWinBoosterReplace(const QEraseElementPtr& oldElement,
                                          const QEraseElementPtr& newElement, float delay) override;
    // duration is a non-const reference, so it can carry a time back to the caller as well as in.
    // The caller has to pass a real float variable; a literal or an int variable does not bind to
    // it.
    QEraseAnimPtr EnergySpade(QEraseFlow& flow, QEraseCell* cell, float& duration) override;
    QEraseAnimPtr DropGen(const QEraseElementPtr& e) override;
    QEraseAnimPtr AddTournamentScore(QElementName eleName, QCoordinate co, float delay) override;
    QEraseAnimPtr FlySubscript(const QEraseElementPtr& e) override;
    QEraseAnimPtr SwapEffect(const QEraseElementPtr& e, bool horizontal) override;
    QEraseAnimPtr SpecialSwapEffect(QCoordinate from, QCoordinate to) override;
    QEraseAnimPtr Swap(const QEraseElementPtr& e, bool isFrom, bool checkEnd) override;
    QEraseAnimPtr Shuffle(const QEraseElementPtr& e) override;
    QEraseAnimPtr ShuffleFx() override;
    // delay comes in by value, here and in the other methods that take one float delay, so nothing
    // done with it inside can shift the caller's own schedule.
    QEraseAnimPtr NormalErase(const QEraseElementPtr& e, float delay, bool isPatternMatch,
                              int combo) override;
    QEraseAnims EraseWithCfg(const QEraseElementPtr& e, float delay) override;
    // A string_view does not own its characters. An implementation that needs the effect or sound
    // name after the call returns has to copy it into a string first.
    QEraseAnimPtr EraseWithFx(const QEraseElementPtr& e, std::string_view effect,
                              std::string_view sounds) override;
    QEraseAnimPtr NoEffectErase(const QEraseElementPtr& e, bool immediate, float delay) override;
    // The board is passed as a non-const reference, so the caller must have one to give, and the
    // method is able to change it.
    QEraseAnims EraseFoam(QEraseMap& board, const QEraseElementPtr& e) override;
    QEraseAnimPtr GemErase(const QEraseElementPtr& e) override;
    QEraseAnimPtr WaterCollect(const QEraseElementPtr& e) override;
    QEraseAnimPtr MouseCollect(const QEraseElementPtr& e) override;
    QEraseAnimPtr FishCollect(const QEraseElementPtr& e, float delay) override;
    QEraseAnimPtr AnimalCollect(const QEraseElementPtr& e) override;
    QEraseAnims CoinErase(const QEraseElementPtr& e, bool bonusMode) override;
    QEraseAnimPtr EraseAddMove(const QEraseElementPtr& e, float delay, bool eraseView) override;
    QEraseAnimPtr BearErase(const QEraseElementPtr& e, float delay) override;
    QEraseAnims LineHErase(const QEraseElementPtr& e, QCoordinate left, QCoordinate right, int color,
                           bool removeView, bool hasBomb, std::string_view effect) override;
    QEraseAnims LineVErase(const QEraseElementPtr& e, QCoordinate up, QCoordinate down, int color,
                           bool removeView, bool hasBomb, std::string_view effect) override;
    QEraseAnims BombErase(const QEraseElementPtr& e, const std::vector<QCoordinate>& cells,
                          std::string_view sound) override;
    QEraseAnimPtr SmallCrossErase(const QEraseElementPtr& e, float delay, std::string_view effect,
                                  std::string_view sound) override;
    QEraseAnimPtr Square3x3Erase(const QEraseElementPtr& e) override;
    // The flight time is an input here: flightSeconds is passed by value, so the caller picks it
    // and gets no other time back. PurpleFish below works the other way round.
    QEraseAnimPtr FlyPlane(const QEraseElementPtr& e, std::string_view effect, float flightSeconds,
                           QCoordinate target, QEraseFlow& flow) override;
    // flightTicks is the way back for the flight time, counted in whole ticks and not in the float
    // seconds FlyPlane takes. The type is unsigned, so subtracting 3 from a count of 2 wraps to a
    // huge number instead of giving -1.
    QEraseAnimPtr PurpleFish(const QEraseElementPtr& e, QCoordinate target, std::uint32_t& flightTicks,
                             bool eraseView, float delay) override;
    QEraseAnimPtr IncreaseEnergy(const QEraseElementPtr& e, float delay) override;
    QEraseAnims CombieToSpecial(const QEraseElementPtr& e, QCoordinate center, int index) override;
    QEraseAnims CombieErase(const QEraseElementPtr& e, int index) override;
    // The three lists are separate vectors, and the signature does not tie their lengths together.
    // Code that walks them by one index must make sure that delayTimes and rayTimes reach as far
    // as targets.
    QEraseAnimPtr MagicEraseRay(const QEraseElementPtr& center, const std::vector<QCoordinate>& targets,
                                const std::vector<std::uint32_t>& delayTimes,
                                const std::vector<std::uint32_t>& rayTimes, int color,
                                std::string_view turnMsg) override;
    QEraseAnimPtr MagicEraseStart(const QEraseElementPtr& magic, std::uint32_t duration) override;
    QEraseAnimPtr MagicEraseEnd(const QEraseElementPtr& magic,
                                const std::vector<QCoordinate>& targets) override;
    QEraseAnimPtr MagicErase(const QEraseElementPtr& center, const QEraseElementPtr& colorElement,
                             const std::vector<QCoordinate>& targets,
                             const std::vector<std::uint32_t>& delays,
                             const std::vector<std::uint32_t>& rayTimes, std::uint32_t duration, int color,
                             std::string_view turnMsg) override;
    QEraseAnims LineCross(const QEraseElementPtr& moved, const QEraseElementPtr& other, QCoordinate left,
                          QCoordinate right, QCoordinate up, QCoordinate down) override;
    QEraseAnimPtr ThreeLineErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                 const ThreeLineEdges& edges) override;
    QEraseAnimPtr SuperBombErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                 const std::vector<QCoordinate>& cells) override;
    // delay is an unsigned integer here, while most erase methods take a float. A fraction passed
    // by mistake still compiles and is cut off: 0.5f arrives as 0.
    QEraseAnimPtr FullScreenErase(const QEraseElementPtr& moved, const QEraseElementPtr& other,
                                  std::uint32_t delay) override;
    QEraseAnims SimpleGen(const QEraseElementPtr& e, float delay) override;
    QEraseAnims CombieTurn(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenJam(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenFoam(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenHoney(const QEraseElementPtr& e, float delay) override;
    QEraseAnims GenSpecialGrass(const QEraseElementPtr& e, float delay) override;
    QEraseAnims ModifyWithCfg(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                              float delay) override;
    QEraseAnims BonusModeTurnSpecial(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                     float delay) override;
    QEraseAnims MagicTurnElement(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                 float delay) override;
    QEraseAnims ModifyDirectly(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                               float delay) override;
    QEraseAnims ShellOpen(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                          float delay) override;
    QEraseAnims ShellClose(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                           float delay) override;
    QEraseAnims ModifyColorWood(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                float delay) override;
    // flightTicks is a signed int here and in GiftBox, but a std::uint32_t in PurpleFish.
    // Non-const references do not convert, so one variable cannot serve both kinds of call.
    QEraseAnimPtr CollectionGen(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                                int& flightTicks) override;
    QEraseAnimPtr GiftBox(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                          int& flightTicks) override;
    // targets is a pointer where the other methods take a reference, so the type allows null and
    // it has to be tested before use. delays is a non-const vector, which lets the method hand
    // back a whole list of times instead of a single one.
    QEraseAnimPtr BubbleMachineErase(const QEraseElementPtr& machine, QEraseMap& board,
                                     const std::vector<QEraseElementPtr>* targets,
                                     std::vector<float>& delays) override;
    QEraseAnims RainBowErase(const QEraseElementPtr& e, int colorIndex, bool erased) override;
    QEraseAnims AppleBox(const QEraseElementPtr& box, int applesTaken) override;
    QEraseAnimPtr EraseColorBox(const QEraseElementPtr& e, const std::vector<int>& colors) override;
    QEraseAnimPtr EraseColorBottle(const QEraseElementPtr& e, const std::vector<int>& colors) override;
    QEraseAnims FullScreenColorBoxErase(const QEraseElementPtr& box, std::uint32_t delay) override;
    // The level is a copy taken by the caller, so it stays what it was at the call even if the
    // shared cake element changes afterwards.
    QEraseAnimPtr CakeErase(const QEraseElementPtr& cake, int levelWhenHit) override;
    QEraseAnimPtr PuddingErase(const QEraseElementPtr& pudding, int levelWhenHit) override;
    // The two ButtonErase forms are separate virtuals, not one method with a default argument.
    // Both need an override: declaring only one in this class would hide the other from calls made
    // through this type.
    QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button, int oldLevel) override;
    QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button) override;
    QEraseAnimPtr SafeBoxEraseOneLayer(const QEraseElementPtr& box, int layersBefore) override;
    QEraseAnims SpreadSandJarErase(const QEraseElementPtr& jar,
                                   const std::vector<QCoordinate>& cells) override;
    QEraseAnims HoneyJarErase(const QEraseElementPtr& jar) override;
    QEraseAnims FlowerPotErase(const QEraseElementPtr& pot, bool noGrassMsg) override;
    QEraseAnims CollectTargetAndEraseWithFx(const QEraseElementPtr& e, QElementName collected,
                                            std::string_view animName, float eraseDelay) override;
    QEraseAnimPtr EraseColorWoodWithFx(const QEraseElementPtr& e, std::string_view effect,
                                       std::string_view sounds) override;
    QEraseAnimPtr SyncMouseHoleState(const QEraseElementPtr& hole, bool force) override;
};
