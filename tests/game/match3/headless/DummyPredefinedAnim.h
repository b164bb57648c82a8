/*
 * Gives the rules a catalogue whose effects come back as real but instant animation objects, so
 * that a test can compare such a play with one on the empty catalogue. An override first passes
 * its arguments to the base class, so reference parameters and base state come out as they do
 * without views. It then normally drops the base's result and returns a fresh object from Made,
 * which also counts it. The count lets a test prove that effects were really asked for.
 */
#pragma once

#include <memory>

#include "game/match3/effects/QEmptyPredefinedAnim.h"

// A catalogue that answers every effect with an animation object, as a catalogue with views
// does, while its flight times stay those of a run without views. A play with it must resolve
// exactly as one with the empty catalogue: the rules may hand animations on, never wait for them
// or decide by whether one came back.
class DummyPredefinedAnim : public QEmptyPredefinedAnim {
public:
    // The flag is inherited, so it is assigned in the body: an initialiser list can name only the
    // class's own members and its direct bases. Code that reads the flag sees a catalogue that
    // does not call itself empty.
    DummyPredefinedAnim() { isEmptyAnim = false; }

    // Counts the objects handed out by Made over the life of this catalogue and is never reset
    // here, so a test that wants the count of one play needs a fresh catalogue for it. The
    // determinism test expects it to be above 0 after a play, since equal hashes would prove
    // little if no effect had been asked for.
    int made = 0;

    // Returns nothing, so there is no animation to hand out and made stays as it is. The same goes
    // for HideTapEffect.
    void ShowTapEffect(QCoordinate co, bool canSwap) override {
        QEmptyPredefinedAnim::ShowTapEffect(co, canSwap);
    }
    void HideTapEffect() override { QEmptyPredefinedAnim::HideTapEffect(); }
    // The pattern followed by the single animation overrides below. The base call is qualified
    // with the class name, which switches off virtual dispatch; a plain Hammer(co, duration) would
    // call this override again without end. The result of the base is ignored, but the call is
    // kept so that whatever else the base does still happens.
    QEraseAnimPtr Hammer(QCoordinate co, float duration) override {
        QEmptyPredefinedAnim::Hammer(co, duration);
        return Made();
    }
    QEraseAnimPtr ArrowErase(QCoordinate co) override {
        QEmptyPredefinedAnim::ArrowErase(co);
        return Made();
    }
    QEraseAnimPtr CannonErase(QCoordinate co) override {
        QEmptyPredefinedAnim::CannonErase(co);
        return Made();
    }
    // Effects that return QEraseAnims get a list built from one object, so a caller that walks the
    // list finds one entry, and this override adds 1 to made. Both elements have the same type, so
    // the compiler would not notice if they were passed on in the wrong order.
    QEraseAnims ModifyBooster(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                              float delay) override {
        QEmptyPredefinedAnim::ModifyBooster(oldElement, newElement, delay);
        return {Made()};
    }
    QEraseAnims ConstantWinBoosterReplace(const QEraseElementPtr& oldElement,
                                          const QEraseElementPtr& newElement, float delay) override {
        QEmptyPredefinedAnim::ConstantWinBoosterReplace(oldElement, newElement, delay);
        return {Made()};
    }
    // The duration is a reference that the base may write to, and the caller goes on with the
    // value the base leaves there. Nothing here touches it afterwards, so the timing is that of a
    // run without views.
    QEraseAnimPtr EnergySpade(QEraseFlow& flow, QEraseCell* cell, float& duration) override {
        QEmptyPredefinedAnim::EnergySpade(flow, cell, duration);
        return Made();
    }
    QEraseAnimPtr DropGen(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::DropGen(e);
        return Made();
    }
    QEraseAnimPtr AddTournamentScore(QElementName eleName, QCoordinate co, float delay) override {
        QEmptyPredefinedAnim::AddTournamentScore(eleName, co, delay);
        return Made();
    }
    QEraseAnimPtr FlySubscript(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::FlySubscript(e);
        return Made();
    }
    QEraseAnimPtr SwapEffect(const QEraseElementPtr& e, bool horizontal) override {
        QEmptyPredefinedAnim::SwapEffect(e, horizontal);
        return Made();
    }
    // Takes squares instead of elements. The two have one type, so from and to must be passed on
    // in this order.
    QEraseAnimPtr SpecialSwapEffect(QCoordinate from, QCoordinate to) override {
        QEmptyPredefinedAnim::SpecialSwapEffect(from, to);
        return Made();
    }
    QEraseAnimPtr Swap(const QEraseElementPtr& e, bool isFrom, bool checkEnd) override {
        QEmptyPredefinedAnim::Swap(e, isFrom, checkEnd);
        return Made();
    }
    QEraseAnimPtr Shuffle(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::Shuffle(e);
        return Made();
    }
    QEraseAnimPtr ShuffleFx() override {
        QEmptyPredefinedAnim::ShuffleFx();
        return Made();
    }
    // The delay goes to the base only. With a delay of 0.5 the returned object still reports a
    // delayTime of 0, because Anim knows nothing of the arguments of the effect it stands for.
    QEraseAnimPtr NormalErase(const QEraseElementPtr& e, float delay, bool isPatternMatch,
                              int combo) override {
        QEmptyPredefinedAnim::NormalErase(e, delay, isPatternMatch, combo);
        return Made();
    }
    QEraseAnims EraseWithCfg(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::EraseWithCfg(e, delay);
        return {Made()};
    }
    // The string views are passed on for the length of the call and not kept by the returned
    // object, so the texts behind them need not outlive the call on its account.
    QEraseAnimPtr EraseWithFx(const QEraseElementPtr& e, std::string_view effect,
                              std::string_view sounds) override {
        QEmptyPredefinedAnim::EraseWithFx(e, effect, sounds);
        return Made();
    }
    QEraseAnimPtr NoEffectErase(const QEraseElementPtr& e, bool immediate, float delay) override {
        QEmptyPredefinedAnim::NoEffectErase(e, immediate, delay);
        return Made();
    }
    // The board comes as a reference that can be changed. It goes to the base as it is, and this
    // class makes no edit of its own, so the board after the call is the one the base leaves.
    QEraseAnims EraseFoam(QEraseMap& board, const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::EraseFoam(board, e);
        return {Made()};
    }
    QEraseAnimPtr GemErase(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::GemErase(e);
        return Made();
    }
    QEraseAnimPtr WaterCollect(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::WaterCollect(e);
        return Made();
    }
    QEraseAnimPtr MouseCollect(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::MouseCollect(e);
        return Made();
    }
    QEraseAnimPtr FishCollect(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::FishCollect(e, delay);
        return Made();
    }
    QEraseAnimPtr AnimalCollect(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::AnimalCollect(e);
        return Made();
    }
    QEraseAnims CoinErase(const QEraseElementPtr& e, bool bonusMode) override {
        QEmptyPredefinedAnim::CoinErase(e, bonusMode);
        return {Made()};
    }
    QEraseAnimPtr EraseAddMove(const QEraseElementPtr& e, float delay, bool eraseView) override {
        QEmptyPredefinedAnim::EraseAddMove(e, delay, eraseView);
        return Made();
    }
    QEraseAnimPtr BearErase(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::BearErase(e, delay);
        return Made();
    }
    // The two ends of the line and the two flags are pairs of one type each, so a mix-up in the
    // forwarding would compile without a word. One object stands for the whole line, however many
    // squares lie between left and right.
    QEraseAnims LineHErase(const QEraseElementPtr& e, QCoordinate left, QCoordinate right, int color,
                           bool removeView, bool hasBomb, std::string_view effect) override {
        QEmptyPredefinedAnim::LineHErase(e, left, right, color, removeView, hasBomb, effect);
        return {Made()};
    }
    QEraseAnims LineVErase(const QEraseElementPtr& e, QCoordinate up, QCoordinate down, int color,
                           bool removeView, bool hasBomb, std::string_view effect) override {
        QEmptyPredefinedAnim::LineVErase(e, up, down, color, removeView, hasBomb, effect);
        return {Made()};
    }
    // The squares are only passed through: a blast over 9 squares yields one object, just as a
    // blast over 1 does, so made counts calls for effects and not squares hit.
    QEraseAnims BombErase(const QEraseElementPtr& e, const std::vector<QCoordinate>& cells,
                          std::string_view sound) override {
        QEmptyPredefinedAnim::BombErase(e, cells, sound);
        return {Made()};
    }
    QEraseAnimPtr SmallCrossErase(const QEraseElementPtr& e, float delay, std::string_view effect,
                                  std::string_view sound) override {
        QEmptyPredefinedAnim::SmallCrossErase(e, delay, effect, sound);
        return Made();
    }
    QEraseAnimPtr Square3x3Erase(const QEraseElementPtr& e) override {
        QEmptyPredefinedAnim::Square3x3Erase(e);
        return Made();
    }
    // Here flightSeconds is passed by value, so unlike the flight times of PurpleFish below it
    // cannot be changed for the caller. The flow is a reference and reaches the base as the
    // caller's own object.
    QEraseAnimPtr FlyPlane(const QEraseElementPtr& e, std::string_view effect, float flightSeconds,
                           QCoordinate target, QEraseFlow& flow) override {
        QEmptyPredefinedAnim::FlyPlane(e, effect, flightSeconds, target, flow);
        return Made();
    }
    // The flight time goes back to the caller through flightTicks. Only the base may set it: a
    // value chosen here could make the fish land in another tick than in a run without views, and
    // the two plays would then no longer be comparable.
    QEraseAnimPtr PurpleFish(const QEraseElementPtr& e, QCoordinate target, std::uint32_t& flightTicks,
                             bool eraseView, float delay) override {
        QEmptyPredefinedAnim::PurpleFish(e, target, flightTicks, eraseView, delay);
        return Made();
    }
    QEraseAnimPtr IncreaseEnergy(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::IncreaseEnergy(e, delay);
        return Made();
    }
    QEraseAnims CombieToSpecial(const QEraseElementPtr& e, QCoordinate center, int index) override {
        QEmptyPredefinedAnim::CombieToSpecial(e, center, index);
        return {Made()};
    }
    QEraseAnims CombieErase(const QEraseElementPtr& e, int index) override {
        QEmptyPredefinedAnim::CombieErase(e, index);
        return {Made()};
    }
    // The squares, delays and ray times travel as separate lists, and the two time lists have the
    // same type, so their order in the call matters. The lists are const references and are not
    // read here, so empty ones or ones of unequal length reach the base unaltered.
    QEraseAnimPtr MagicEraseRay(const QEraseElementPtr& center, const std::vector<QCoordinate>& targets,
                                const std::vector<std::uint32_t>& delayTimes,
                                const std::vector<std::uint32_t>& rayTimes, int color,
                                std::string_view turnMsg) override {
        QEmptyPredefinedAnim::MagicEraseRay(center, targets, delayTimes, rayTimes, color, turnMsg);
        return Made();
    }
    QEraseAnimPtr MagicEraseStart(const QEraseElementPtr& magic, std::uint32_t duration) override {
        QEmptyPredefinedAnim::MagicEraseStart(magic, duration);
        return Made();
    }
    QEraseAnimPtr MagicEraseEnd(const QEraseElementPtr& magic,
                                const std::vector<QCoordinate>& targets) override {
        QEmptyPredefinedAnim::MagicEraseEnd(magic, targets);
        return Made();
    }
    QEraseAnimPtr MagicErase(const QEraseElementPtr& center, const QEraseElementPtr& colorElement,
                             const std::vector<QCoordinate>& targets,
                             const std::vector<std::uint32_t>& delays,
                             const std::vector<std::uint32_t>& rayTimes, std::uint32_t duration, int color,
                             std::string_view turnMsg) override {
        QEmptyPredefinedAnim::MagicErase(center, colorElement, targets, delays, rayTimes, duration, color,
                                         turnMsg);
        return Made();
    }
    // Four squares of one type in a row: left, right, up, down. They must stay in that order. Both
    // lines of the cross share one object in the returned list.
    QEraseAnims LineCross(const QEraseElementPtr& moved, const QEraseElementPtr& other, QCoordinate left,
                          QCoordinate right, QCoordinate up, QCoordinate down) override {
        QEmptyPredefinedAnim::LineCross(moved, other, left, right, up, down);
        return {Made()};
    }
    QEraseAnimPtr ThreeLineErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                 const ThreeLineEdges& edges) override {
        QEmptyPredefinedAnim::ThreeLineErase(center, other, edges);
        return Made();
    }
    QEraseAnimPtr SuperBombErase(const QEraseElementPtr& center, const QEraseElementPtr& other,
                                 const std::vector<QCoordinate>& cells) override {
        QEmptyPredefinedAnim::SuperBombErase(center, other, cells);
        return Made();
    }
    QEraseAnimPtr FullScreenErase(const QEraseElementPtr& moved, const QEraseElementPtr& other,
                                  std::uint32_t delay) override {
        QEmptyPredefinedAnim::FullScreenErase(moved, other, delay);
        return Made();
    }
    QEraseAnims SimpleGen(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::SimpleGen(e, delay);
        return {Made()};
    }
    QEraseAnims CombieTurn(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::CombieTurn(e, delay);
        return {Made()};
    }
    QEraseAnims GenJam(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::GenJam(e, delay);
        return {Made()};
    }
    QEraseAnims GenFoam(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::GenFoam(e, delay);
        return {Made()};
    }
    QEraseAnims GenHoney(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::GenHoney(e, delay);
        return {Made()};
    }
    QEraseAnims GenSpecialGrass(const QEraseElementPtr& e, float delay) override {
        QEmptyPredefinedAnim::GenSpecialGrass(e, delay);
        return {Made()};
    }
    // This override and the ones down to ModifyColorWood take the old element before the new one
    // and share a signature, so a copied body that names the wrong base method would still
    // compile.
    QEraseAnims ModifyWithCfg(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                              float delay) override {
        QEmptyPredefinedAnim::ModifyWithCfg(oldElement, newElement, delay);
        return {Made()};
    }
    QEraseAnims BonusModeTurnSpecial(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                     float delay) override {
        QEmptyPredefinedAnim::BonusModeTurnSpecial(oldElement, newElement, delay);
        return {Made()};
    }
    QEraseAnims MagicTurnElement(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                 float delay) override {
        QEmptyPredefinedAnim::MagicTurnElement(oldElement, newElement, delay);
        return {Made()};
    }
    QEraseAnims ModifyDirectly(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                               float delay) override {
        QEmptyPredefinedAnim::ModifyDirectly(oldElement, newElement, delay);
        return {Made()};
    }
    QEraseAnims ShellOpen(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                          float delay) override {
        QEmptyPredefinedAnim::ShellOpen(oldElement, newElement, delay);
        return {Made()};
    }
    QEraseAnims ShellClose(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                           float delay) override {
        QEmptyPredefinedAnim::ShellClose(oldElement, newElement, delay);
        return {Made()};
    }
    QEraseAnims ModifyColorWood(const QEraseElementPtr& oldElement, const QEraseElementPtr& newElement,
                                float delay) override {
        QEmptyPredefinedAnim::ModifyColorWood(oldElement, newElement, delay);
        return {Made()};
    }
    // As with PurpleFish, the caller learns the flight time through the reference, here an int. It
    // holds what the base left in it, or the caller's own value if the base writes nothing.
    QEraseAnimPtr CollectionGen(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                                int& flightTicks) override {
        QEmptyPredefinedAnim::CollectionGen(generator, target, name, flightTicks);
        return Made();
    }
    QEraseAnimPtr GiftBox(const QEraseElementPtr& generator, QCoordinate target, QElementName name,
                          int& flightTicks) override {
        QEmptyPredefinedAnim::GiftBox(generator, target, name, flightTicks);
        return Made();
    }
    // The targets come as a pointer that is not dereferenced here, so a null pointer reaches the
    // base as null. The delays are a list the base may fill or change, and the caller sees the
    // result, while the returned object itself takes no time.
    QEraseAnimPtr BubbleMachineErase(const QEraseElementPtr& machine, QEraseMap& board,
                                     const std::vector<QEraseElementPtr>* targets,
                                     std::vector<float>& delays) override {
        QEmptyPredefinedAnim::BubbleMachineErase(machine, board, targets, delays);
        return Made();
    }
    QEraseAnims RainBowErase(const QEraseElementPtr& e, int colorIndex, bool erased) override {
        QEmptyPredefinedAnim::RainBowErase(e, colorIndex, erased);
        return {Made()};
    }
    QEraseAnims AppleBox(const QEraseElementPtr& box, int applesTaken) override {
        QEmptyPredefinedAnim::AppleBox(box, applesTaken);
        return {Made()};
    }
    QEraseAnimPtr EraseColorBox(const QEraseElementPtr& e, const std::vector<int>& colors) override {
        QEmptyPredefinedAnim::EraseColorBox(e, colors);
        return Made();
    }
    QEraseAnimPtr EraseColorBottle(const QEraseElementPtr& e, const std::vector<int>& colors) override {
        QEmptyPredefinedAnim::EraseColorBottle(e, colors);
        return Made();
    }
    QEraseAnims FullScreenColorBoxErase(const QEraseElementPtr& box, std::uint32_t delay) override {
        QEmptyPredefinedAnim::FullScreenColorBoxErase(box, delay);
        return {Made()};
    }
    QEraseAnimPtr CakeErase(const QEraseElementPtr& cake, int levelWhenHit) override {
        QEmptyPredefinedAnim::CakeErase(cake, levelWhenHit);
        return Made();
    }
    QEraseAnimPtr PuddingErase(const QEraseElementPtr& pudding, int levelWhenHit) override {
        QEmptyPredefinedAnim::PuddingErase(pudding, levelWhenHit);
        return Made();
    }
    // Both overloads are overridden. With only one here, the other would be hidden from calls made
    // through this class, and calls through the base class would get the base's own answer, not
    // counted in made.
    QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button, int oldLevel) override {
        QEmptyPredefinedAnim::ButtonErase(board, button, oldLevel);
        return Made();
    }
    QEraseAnimPtr ButtonErase(QEraseMap& board, const QEraseElementPtr& button) override {
        QEmptyPredefinedAnim::ButtonErase(board, button);
        return Made();
    }
    // Unlike its neighbours this one returns the base's own answer. No object is made for it and
    // made does not go up, so a play whose only effect was this one would leave the count at 0.
    QEraseAnimPtr SafeBoxEraseOneLayer(const QEraseElementPtr& box, int layersBefore) override {
        return QEmptyPredefinedAnim::SafeBoxEraseOneLayer(box, layersBefore);
    }
    QEraseAnims SpreadSandJarErase(const QEraseElementPtr& jar,
                                   const std::vector<QCoordinate>& cells) override {
        QEmptyPredefinedAnim::SpreadSandJarErase(jar, cells);
        return {Made()};
    }
    QEraseAnims HoneyJarErase(const QEraseElementPtr& jar) override {
        QEmptyPredefinedAnim::HoneyJarErase(jar);
        return {Made()};
    }
    QEraseAnims FlowerPotErase(const QEraseElementPtr& pot, bool noGrassMsg) override {
        QEmptyPredefinedAnim::FlowerPotErase(pot, noGrassMsg);
        return {Made()};
    }
    // The base receives the delay, while the object in the list reports no delay, as in
    // NormalErase.
    QEraseAnims CollectTargetAndEraseWithFx(const QEraseElementPtr& e, QElementName collected,
                                            std::string_view animName, float eraseDelay) override {
        QEmptyPredefinedAnim::CollectTargetAndEraseWithFx(e, collected, animName, eraseDelay);
        return {Made()};
    }
    QEraseAnimPtr EraseColorWoodWithFx(const QEraseElementPtr& e, std::string_view effect,
                                       std::string_view sounds) override {
        QEmptyPredefinedAnim::EraseColorWoodWithFx(e, effect, sounds);
        return Made();
    }
    QEraseAnimPtr SyncMouseHoleState(const QEraseElementPtr& hole, bool force) override {
        QEmptyPredefinedAnim::SyncMouseHoleState(hole, force);
        return Made();
    }

private:
    // An animation that is over as soon as it starts: no delay, no length, and Play does nothing.
    // It holds no pointer to an element, the board or the catalogue, so it may be kept after any
    // of them is gone and does not prolong the life of a piece.
    struct Anim : IEraseAnim {
        float delayTime() const override { return 0.0f; }
        float animTime() const override { return 0.0f; }
        void Play() override {}
    };
    // The one place where made goes up, so the count and the number of objects handed out cannot
    // drift apart. A new object is made on each call and never shared between effects: Hammer
    // followed by ModifyBooster calls this twice, for two separate objects. The caller gets shared
    // ownership, as the catalogue keeps no copy.
    QEraseAnimPtr Made() {
        ++made;
        return std::make_shared<Anim>();
    }
};
