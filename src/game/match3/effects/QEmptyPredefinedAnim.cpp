/*
 * Answers every animation request without showing anything: single animations come back as null,
 * groups as an empty QEraseAnims. QBoardPredefinedAnim calls these versions by name when its
 * isEmptyAnim is set or when it gets a null element, so they have to cope with null. What a caller
 * reads besides the result is still filled in: the methods with an output argument for a time or
 * for delays write it before they return. No method here keeps state, so they can be called in any
 * order.
 */
#include "game/match3/effects/QEmptyPredefinedAnim.h"

#include "game/match3/model/QEraseElement.h"

void QEmptyPredefinedAnim::ShowTapEffect(QCoordinate /*co*/, bool /*canSwap*/) {}

// Nothing was shown, so there is nothing to take back; it can be called without a ShowTapEffect
// before it, or several times in a row.
void QEmptyPredefinedAnim::HideTapEffect() {}

// The duration is an input here, unlike the one in EnergySpade, so nothing is reported back to the
// caller.
QEraseAnimPtr QEmptyPredefinedAnim::Hammer(QCoordinate /*co*/, float /*duration*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::ArrowErase(QCoordinate /*co*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::CannonErase(QCoordinate /*co*/) { return nullptr; }

// Neither element is read, so either may be null, and no view passes from the old one to the new
// one.
QEraseAnims QEmptyPredefinedAnim::ModifyBooster(const QEraseElementPtr& /*oldElement*/,
                                                const QEraseElementPtr& /*newElement*/, float /*delay*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::ConstantWinBoosterReplace(const QEraseElementPtr& /*oldElement*/,
                                                            const QEraseElementPtr& /*newElement*/,
                                                            float /*delay*/) {
    return {};
}

QEraseAnimPtr QEmptyPredefinedAnim::EnergySpade(QEraseFlow& /*flow*/, QEraseCell* /*cell*/, float& duration) {
    // The caller gets this time through the reference. Without the write it would keep whatever
    // value the variable held before and could wait for an animation that does not exist.
    duration = 0.0f;
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::DropGen(const QEraseElementPtr& /*e*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::AddTournamentScore(QElementName /*eleName*/, QCoordinate /*co*/,
                                                       float /*delay*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::FlySubscript(const QEraseElementPtr& /*e*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::SwapEffect(const QEraseElementPtr& /*e*/, bool /*horizontal*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::SpecialSwapEffect(QCoordinate /*from*/, QCoordinate /*to*/) {
    return nullptr;
}

// The two flags change nothing: both halves of a swap, and one that asks for the end check, give
// the same null.
QEraseAnimPtr QEmptyPredefinedAnim::Swap(const QEraseElementPtr& /*e*/, bool /*isFrom*/, bool /*checkEnd*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::Shuffle(const QEraseElementPtr& /*e*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::ShuffleFx() { return nullptr; }

// The delay is dropped, not waited for: null comes back at once, and the element and its view are
// left as they are.
QEraseAnimPtr QEmptyPredefinedAnim::NormalErase(const QEraseElementPtr& /*e*/, float /*delay*/,
                                                bool /*isPatternMatch*/, int /*combo*/) {
    return nullptr;
}

// Returns a group where EraseWithFx returns a single animation, so a caller can loop over this
// result without a null check but must test the other.
QEraseAnims QEmptyPredefinedAnim::EraseWithCfg(const QEraseElementPtr& /*e*/, float /*delay*/) { return {}; }

QEraseAnimPtr QEmptyPredefinedAnim::EraseWithFx(const QEraseElementPtr& /*e*/, std::string_view /*effect*/,
                                                std::string_view /*sounds*/) {
    return nullptr;
}

// Even an immediate erase does nothing to the view here; removing it is left to the caller.
QEraseAnimPtr QEmptyPredefinedAnim::NoEffectErase(const QEraseElementPtr& /*e*/, bool /*immediate*/,
                                                  float /*delay*/) {
    return nullptr;
}

// The board comes by non-const reference but is not touched.
QEraseAnims QEmptyPredefinedAnim::EraseFoam(QEraseMap& /*board*/, const QEraseElementPtr& /*e*/) {
    return {};
}

QEraseAnimPtr QEmptyPredefinedAnim::GemErase(const QEraseElementPtr& /*e*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::WaterCollect(const QEraseElementPtr& /*e*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::MouseCollect(const QEraseElementPtr& /*e*/) { return nullptr; }

QEraseAnimPtr QEmptyPredefinedAnim::FishCollect(const QEraseElementPtr& /*e*/, float /*delay*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::AnimalCollect(const QEraseElementPtr& /*e*/) { return nullptr; }

// The result is the same in bonus mode and outside it.
QEraseAnims QEmptyPredefinedAnim::CoinErase(const QEraseElementPtr& /*e*/, bool /*bonusMode*/) { return {}; }

QEraseAnimPtr QEmptyPredefinedAnim::EraseAddMove(const QEraseElementPtr& /*e*/, float /*delay*/,
                                                 bool /*eraseView*/) {
    return nullptr;
}

// Reached with a null element as well as in silent mode. The target counter is not lowered here,
// because QBoardPredefinedAnim does that inside the sequence it builds.
QEraseAnimPtr QEmptyPredefinedAnim::BearErase(const QEraseElementPtr& /*e*/, float /*delay*/) {
    return nullptr;
}

// removeView is ignored, so the view stays even when the caller passes true. LineVErase behaves
// the same way for a column.
QEraseAnims QEmptyPredefinedAnim::LineHErase(const QEraseElementPtr& /*e*/, QCoordinate /*left*/,
                                             QCoordinate /*right*/, int /*color*/, bool /*removeView*/,
                                             bool /*hasBomb*/, std::string_view /*effect*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::LineVErase(const QEraseElementPtr& /*e*/, QCoordinate /*up*/,
                                             QCoordinate /*down*/, int /*color*/, bool /*removeView*/,
                                             bool /*hasBomb*/, std::string_view /*effect*/) {
    return {};
}

// The cell list is not read, so an empty one is as good as a full one.
QEraseAnims QEmptyPredefinedAnim::BombErase(const QEraseElementPtr& /*e*/,
                                            const std::vector<QCoordinate>& /*cells*/,
                                            std::string_view /*sound*/) {
    return {};
}

QEraseAnimPtr QEmptyPredefinedAnim::SmallCrossErase(const QEraseElementPtr& /*e*/, float /*delay*/,
                                                    std::string_view /*effect*/, std::string_view /*sound*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::Square3x3Erase(const QEraseElementPtr& /*e*/) { return nullptr; }

// QBoardPredefinedAnim comes here in three cases: silent mode, a null element, or the target (-1,
// -1). The flow is left unchanged, and no mark, burst or ground flash is played.
QEraseAnimPtr QEmptyPredefinedAnim::FlyPlane(const QEraseElementPtr& /*e*/, std::string_view /*effect*/,
                                             float /*flightSeconds*/, QCoordinate /*target*/,
                                             QEraseFlow& /*flow*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::PurpleFish(const QEraseElementPtr& e, QCoordinate target,
                                               std::uint32_t& flightTicks, bool /*eraseView*/,
                                               float /*delay*/) {
    // The flight time is worked out even though no fish is drawn, so that a caller who times the
    // hit by it gets the time for the real distance. A null element counts as starting on the
    // target: with target (4, 4) the time is that from (4, 4) to (4, 4).
    flightTicks = PurpleFishFlightTicks(e ? e->coordinate() : target, target);
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::IncreaseEnergy(const QEraseElementPtr& /*e*/, float /*delay*/) {
    return nullptr;
}

// The centre and the index are ignored, so no element is moved towards the place where the special
// one appears.
QEraseAnims QEmptyPredefinedAnim::CombieToSpecial(const QEraseElementPtr& /*e*/, QCoordinate /*center*/,
                                                  int /*index*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::CombieErase(const QEraseElementPtr& /*e*/, int /*index*/) { return {}; }

// Both time lists are inputs that the caller has already settled, so they stay valid for its own
// timing. They are not read here and need not match the targets in length.
QEraseAnimPtr QEmptyPredefinedAnim::MagicEraseRay(const QEraseElementPtr& /*center*/,
                                                  const std::vector<QCoordinate>& /*targets*/,
                                                  const std::vector<std::uint32_t>& /*delayTimes*/,
                                                  const std::vector<std::uint32_t>& /*rayTimes*/,
                                                  int /*color*/, std::string_view /*turnMsg*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::MagicEraseStart(const QEraseElementPtr& /*magic*/,
                                                    std::uint32_t /*duration*/) {
    return nullptr;
}

// Does not depend on MagicEraseStart having run, since that leaves nothing behind to finish.
QEraseAnimPtr QEmptyPredefinedAnim::MagicEraseEnd(const QEraseElementPtr& /*magic*/,
                                                  const std::vector<QCoordinate>& /*targets*/) {
    return nullptr;
}

// The ray times, the delays and the total duration are all passed in by value or const reference,
// so a caller can go on using its own figures when null comes back.
QEraseAnimPtr QEmptyPredefinedAnim::MagicErase(const QEraseElementPtr& /*center*/,
                                               const QEraseElementPtr& /*colorElement*/,
                                               const std::vector<QCoordinate>& /*targets*/,
                                               const std::vector<std::uint32_t>& /*delays*/,
                                               const std::vector<std::uint32_t>& /*rayTimes*/,
                                               std::uint32_t /*duration*/, int /*color*/,
                                               std::string_view /*turnMsg*/) {
    return nullptr;
}

QEraseAnims QEmptyPredefinedAnim::LineCross(const QEraseElementPtr& /*moved*/,
                                            const QEraseElementPtr& /*other*/, QCoordinate /*left*/,
                                            QCoordinate /*right*/, QCoordinate /*up*/, QCoordinate /*down*/) {
    return {};
}

// One null stands for the whole effect; there is no separate result for each line in the edges.
QEraseAnimPtr QEmptyPredefinedAnim::ThreeLineErase(const QEraseElementPtr& /*center*/,
                                                   const QEraseElementPtr& /*other*/,
                                                   const ThreeLineEdges& /*edges*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::SuperBombErase(const QEraseElementPtr& /*center*/,
                                                   const QEraseElementPtr& /*other*/,
                                                   const std::vector<QCoordinate>& /*cells*/) {
    return nullptr;
}

// The delay is in whole units of an unsigned integer and is ignored, so the caller has to do any
// waiting itself.
QEraseAnimPtr QEmptyPredefinedAnim::FullScreenErase(const QEraseElementPtr& /*moved*/,
                                                    const QEraseElementPtr& /*other*/,
                                                    std::uint32_t /*delay*/) {
    return nullptr;
}

// The methods that bring in a new element return an empty group from here on and do not look at
// the element, so no view is created or shown by them.
QEraseAnims QEmptyPredefinedAnim::SimpleGen(const QEraseElementPtr& /*e*/, float /*delay*/) { return {}; }

QEraseAnims QEmptyPredefinedAnim::CombieTurn(const QEraseElementPtr& /*e*/, float /*delay*/) { return {}; }

QEraseAnims QEmptyPredefinedAnim::GenJam(const QEraseElementPtr& /*e*/, float /*delay*/) { return {}; }

QEraseAnims QEmptyPredefinedAnim::GenFoam(const QEraseElementPtr& /*e*/, float /*delay*/) { return {}; }

QEraseAnims QEmptyPredefinedAnim::GenHoney(const QEraseElementPtr& /*e*/, float /*delay*/) { return {}; }

QEraseAnims QEmptyPredefinedAnim::GenSpecialGrass(const QEraseElementPtr& /*e*/, float /*delay*/) {
    return {};
}

// From here to ModifyColorWood the methods take an old and a new element and leave both alone. A
// caller that needs the new look on the board cannot rely on these calls to switch the views.
QEraseAnims QEmptyPredefinedAnim::ModifyWithCfg(const QEraseElementPtr& /*oldElement*/,
                                                const QEraseElementPtr& /*newElement*/, float /*delay*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::BonusModeTurnSpecial(const QEraseElementPtr& /*oldElement*/,
                                                       const QEraseElementPtr& /*newElement*/,
                                                       float /*delay*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::MagicTurnElement(const QEraseElementPtr& /*oldElement*/,
                                                   const QEraseElementPtr& /*newElement*/, float /*delay*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::ModifyDirectly(const QEraseElementPtr& /*oldElement*/,
                                                 const QEraseElementPtr& /*newElement*/, float /*delay*/) {
    return {};
}

// ShellOpen and ShellClose give the same empty group, so the result does not tell which way the
// shell went.
QEraseAnims QEmptyPredefinedAnim::ShellOpen(const QEraseElementPtr& /*oldElement*/,
                                            const QEraseElementPtr& /*newElement*/, float /*delay*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::ShellClose(const QEraseElementPtr& /*oldElement*/,
                                             const QEraseElementPtr& /*newElement*/, float /*delay*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::ModifyColorWood(const QEraseElementPtr& /*oldElement*/,
                                                  const QEraseElementPtr& /*newElement*/, float /*delay*/) {
    return {};
}

QEraseAnimPtr QEmptyPredefinedAnim::CollectionGen(const QEraseElementPtr& /*generator*/, QCoordinate target,
                                                  QElementName /*name*/, int& flightTicks) {
    // With no flight the item counts as arrived at once. The write also clears any value left from
    // an earlier call that used the same variable.
    flightTicks = 0;
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::GiftBox(const QEraseElementPtr& /*generator*/, QCoordinate target,
                                            QElementName /*name*/, int& flightTicks) {
    // Set for the same reason as in CollectionGen: the caller reads the ticks even when the
    // animation is null.
    flightTicks = 0;
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::BubbleMachineErase(const QEraseElementPtr& /*machine*/,
                                                       QEraseMap& /*board*/,
                                                       const std::vector<QEraseElementPtr>* targets,
                                                       std::vector<float>& delays) {
    // Gives one zero delay per target, so a caller can index both lists together: three targets
    // give {0, 0, 0}. Old contents are replaced, not added to, and a null target list leaves the
    // vector empty.
    delays.assign(targets != nullptr ? targets->size() : 0, 0.0f);
    return nullptr;
}

// The erased flag makes no difference; a rainbow that is finished and one that only lost a colour
// give the same empty group.
QEraseAnims QEmptyPredefinedAnim::RainBowErase(const QEraseElementPtr& /*e*/, int /*colorIndex*/,
                                               bool /*erased*/) {
    return {};
}

// The number of apples is not checked, so 0 is accepted like any other value.
QEraseAnims QEmptyPredefinedAnim::AppleBox(const QEraseElementPtr& /*box*/, int /*applesTaken*/) {
    return {};
}

QEraseAnimPtr QEmptyPredefinedAnim::EraseColorBox(const QEraseElementPtr& /*e*/,
                                                  const std::vector<int>& /*colors*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::EraseColorBottle(const QEraseElementPtr& /*e*/,
                                                     const std::vector<int>& /*colors*/) {
    return nullptr;
}

// Returns a group, while FullScreenErase returns a single pointer, so the two results need
// different handling.
QEraseAnims QEmptyPredefinedAnim::FullScreenColorBoxErase(const QEraseElementPtr& /*box*/,
                                                          std::uint32_t /*delay*/) {
    return {};
}

// Null has two sources for a cake: this version, and the one in QBoardPredefinedAnim when no level
// was lost. The caller can treat both as nothing to play.
QEraseAnimPtr QEmptyPredefinedAnim::CakeErase(const QEraseElementPtr& /*cake*/, int /*levelWhenHit*/) {
    return nullptr;
}

// QBoardPredefinedAnim also returns null after playing a pudding, so the result does not show
// whether anything was seen. Unlike there, the view is not released here when the last level goes.
QEraseAnimPtr QEmptyPredefinedAnim::PuddingErase(const QEraseElementPtr& /*pudding*/, int /*levelWhenHit*/) {
    return nullptr;
}

// The connectors of neighbouring buttons are not redrawn by either form of ButtonErase, and the
// board is left untouched.
QEraseAnimPtr QEmptyPredefinedAnim::ButtonErase(QEraseMap& /*board*/, const QEraseElementPtr& /*button*/,
                                                int /*oldLevel*/) {
    return nullptr;
}

QEraseAnimPtr QEmptyPredefinedAnim::ButtonErase(QEraseMap& /*board*/, const QEraseElementPtr& /*button*/) {
    return nullptr;
}

// The layer count is ignored, so the view keeps showing the layers it had.
QEraseAnimPtr QEmptyPredefinedAnim::SafeBoxEraseOneLayer(const QEraseElementPtr& /*box*/,
                                                         int /*layersBefore*/) {
    return nullptr;
}

// The cells that the sand spreads to are only an input; nothing is drawn on them and the list is
// not changed.
QEraseAnims QEmptyPredefinedAnim::SpreadSandJarErase(const QEraseElementPtr& /*jar*/,
                                                     const std::vector<QCoordinate>& /*cells*/) {
    return {};
}

QEraseAnims QEmptyPredefinedAnim::HoneyJarErase(const QEraseElementPtr& /*jar*/) { return {}; }

QEraseAnims QEmptyPredefinedAnim::FlowerPotErase(const QEraseElementPtr& /*pot*/, bool /*noGrassMsg*/) {
    return {};
}

// No item flies to a target and no counter is changed here, so a caller that depends on the
// counter has to update it in another way.
QEraseAnims QEmptyPredefinedAnim::CollectTargetAndEraseWithFx(const QEraseElementPtr& /*e*/,
                                                              QElementName /*collected*/,
                                                              std::string_view /*animName*/,
                                                              float /*eraseDelay*/) {
    return {};
}

// The two names are not stored, so their text only has to last for the call.
QEraseAnimPtr QEmptyPredefinedAnim::EraseColorWoodWithFx(const QEraseElementPtr& /*e*/,
                                                         std::string_view /*effect*/,
                                                         std::string_view /*sounds*/) {
    return nullptr;
}

// force does not override the silence: a forced sync leaves the hole's view as it was, just like
// an ordinary one.
QEraseAnimPtr QEmptyPredefinedAnim::SyncMouseHoleState(const QEraseElementPtr& /*hole*/, bool /*force*/) {
    return nullptr;
}
