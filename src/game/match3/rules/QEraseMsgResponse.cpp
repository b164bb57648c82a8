/*
 * Collects the decisions of one dealing step in plain lists that keep the order of insertion,
 * which is the order in which the flow later applies them. Nothing here changes the board, though
 * the two stamping methods do write into the messages they are given. Erasures, replacements,
 * generations and hit actions are checked for repeats on entry, so several handlers may ask for
 * the same thing; holds, marks, goal items and messages are kept as often as they are added. Reuse
 * empties the response for the next step.
 */
#include "game/match3/rules/QEraseMsgResponse.h"

#include <algorithm>

#include "game/match3/rules/QPatternHelper.h"

// A null animation is dropped, so callers can pass on a result without testing it.
QEraseMsgResponse& QEraseMsgResponse::Animate(const QEraseAnimPtr& anim) {
    if (anim) _anims.push_back(anim);
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::Animate(const QEraseAnims& anims) {
    for (const auto& anim : anims) Animate(anim);
    return *this;
}

// Repeats are found by pointer, so an element hit by two handlers in one step is removed and
// counted once.
QEraseMsgResponse& QEraseMsgResponse::Erase(const QEraseElementPtr& e) {
    if (!e) return *this;
    if (std::find(_erases.begin(), _erases.end(), e) == _erases.end()) _erases.push_back(e);
    return *this;
}

// The first request for an element and target name wins; a later one loses its delay and callbacks
// too. The same element with another name is a separate entry. A null element is recorded as it
// comes, and ApplyReplacements passes over it.
QEraseMsgResponse& QEraseMsgResponse::Modify(const QEraseElementPtr& e, QElementName n, float delay,
                                             ModifyData::ModifyElement onModify,
                                             std::function<void(const QEraseElementPtr&)> callback) {
    if (e && ContainModifyData(*e, n)) return *this;
    _modifes.push_back(ModifyData{e, n, delay, std::move(onModify), std::move(callback)});
    return *this;
}

bool QEraseMsgResponse::ContainModifyData(const QEraseElement& e, QElementName n) const {
    return std::any_of(_modifes.begin(), _modifes.end(),
                       [&](const ModifyData& m) { return m.element.get() == &e && m.toName == n; });
}

// One cell may be given several different names, but the same name only once; the first request
// keeps its delay, condition and callbacks.
QEraseMsgResponse& QEraseMsgResponse::Gen(QCoordinate co, QElementName name, float delay,
                                          GenData::CanGenerate canGenerate, GenData::GenElement onGenerate,
                                          std::function<void(const QEraseElementPtr&)> callback) {
    bool present = std::any_of(_gens.begin(), _gens.end(),
                               [&](const GenData& g) { return g.co == co && g.name == name; });
    if (present) return *this;
    _gens.push_back(
        GenData{co, name, delay, std::move(canGenerate), std::move(onGenerate), std::move(callback)});
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::BlockCell(QCoordinate co, int segCount) {
    _blockCells.push_back(BlockCellData{co, segCount});
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::PreErase(PreEraseCellData data) {
    _preEraseDatas.push_back(data);
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::RocketTarget(QCoordinate co, std::uint32_t segCount) {
    _rocketTarget.push_back(RocketTargetData{co, segCount});
    return *this;
}

// Unlike BlockCell, this goes into the message list, so it takes effect only if the caller queues
// the response's patterns.
QEraseMsgResponse& QEraseMsgResponse::HoldElement(QCoordinate co, std::uint32_t segCount) {
    return Pattern(QPatternHelper::HoldElementMsg(co, segCount));
}

QEraseMsgResponse& QEraseMsgResponse::Target(QElementName name) {
    _collectTarget.push_back(name);
    return *this;
}

// Hits gather in one action per element, and the callback of the first hit is the one kept. With
// totalCount 2, three hits leave eraseCount at 1, 2 and 2, and the third colour is not recorded,
// so colorParams has one entry per counted hit.
QEraseMsgResponse& QEraseMsgResponse::AddEraseAction(const QEraseElementPtr& e, int totalCount, int color,
                                                     EraseAction::Callback callback) {
    if (!e) return *this;
    if (EraseActionPtr found = GetEraseAction(*e)) {
        if (found->eraseCount < totalCount) {
            ++found->eraseCount;
            found->colorParams.push_back(color);
        }
        return *this;
    }
    auto action = std::make_shared<EraseAction>();
    action->element = e;
    action->eraseCount = 1;
    action->colorParams.push_back(color);
    action->callback = std::move(callback);
    _eraseActions.push_back(std::move(action));
    return *this;
}

// Returns the stored action itself, not a copy, so a change made through the result is seen when
// the response is applied. Null means that the element has no hit in this step.
QEraseMsgResponse::EraseActionPtr QEraseMsgResponse::GetEraseAction(const QEraseElement& e) const {
    for (const auto& action : _eraseActions)
        if (action->element.get() == &e) return action;
    return nullptr;
}

// Counts how often a cell is named. Three calls without checkRepeat give 3; with it the count
// stays at 1, or at whatever it had reached.
QEraseMsgResponse& QEraseMsgResponse::AddRocketCoordinate(QCoordinate co, bool checkRepeat) {
    auto found = _rocketCoordinateTimes.find(co);
    if (found == _rocketCoordinateTimes.end())
        _rocketCoordinateTimes.emplace(co, 1);
    else if (!checkRepeat)
        found.value() += 1;
    return *this;
}

// Each call makes its own entry, even for the same special, and the flow starts one segment per
// entry.
QEraseMsgResponse& QEraseMsgResponse::MagicErase(const QEraseElementPtr& magic, int targetColor, bool hasJam,
                                                 std::string turnMsg) {
    auto data = std::make_shared<MagicEraseData>();
    data->magic = magic;
    data->targetColor = targetColor;
    data->hasJam = hasJam;
    data->turnMsg = std::move(turnMsg);
    _magicEraseDatas.push_back(std::move(data));
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::Pattern(const QEraseMsgPtr& msg) {
    if (msg) _patterns.push_back(msg);
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::Pattern(const QEraseMsgList& msgs) {
    for (const auto& msg : msgs) Pattern(msg);
    return *this;
}

// Reads the last id without drawing a new one, so it has to run before the special fires and its
// counterpart after. If the last id is 7 before and 10 after, the messages carry 7 and 10.
void QEraseMsgResponse::IgnoreNextGroupIdBegin(const QEraseMsgList& msgs) {
    const std::uint32_t id = QPatternHelper::GetCurrentId();
    for (const auto& msg : msgs)
        if (msg) msg->ignore_begin = id;
}

void QEraseMsgResponse::IgnoreNextGroupIdEnd(const QEraseMsgList& msgs) {
    const std::uint32_t id = QPatternHelper::GetCurrentId();
    for (const auto& msg : msgs)
        if (msg) msg->ignore_end = id;
}

// Sets the same value that a fresh or reused response has, so it matters only after another
// verdict. The last of the three verdict calls counts.
QEraseMsgResponse& QEraseMsgResponse::SwapBack() {
    _swapType = SwapType::INVAILD;
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::SwapReversible() {
    _swapType = SwapType::REVERSIBLE;
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::SwapIrreversible() {
    _swapType = SwapType::IRREVERSIBLE;
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::SpecialSwap() {
    _isSpecialSwap = true;
    return *this;
}

QEraseMsgResponse& QEraseMsgResponse::GenSpecial() {
    ++_genSpecial;
    return *this;
}

// Erasures are not included. A replacement reports the coordinate its element has at the time of
// the call.
std::vector<QCoordinate> QEraseMsgResponse::GetUnstableCoodinats() const {
    std::vector<QCoordinate> result;
    auto add = [&](QCoordinate co) {
        if (std::find(result.begin(), result.end(), co) == result.end()) result.push_back(co);
    };
    for (const auto& gen : _gens) add(gen.co);
    for (const auto& modify : _modifes)
        if (modify.element) add(modify.element->coordinate());
    return result;
}

// Clearing the vectors keeps their storage, so a reused response seldom allocates. A new member
// has to be reset here as well, or it leaks into the next step.
void QEraseMsgResponse::Reuse() {
    _anims.clear();
    _patterns.clear();
    _erases.clear();
    _modifes.clear();
    _gens.clear();
    _blockCells.clear();
    _preEraseDatas.clear();
    _rocketTarget.clear();
    _collectTarget.clear();
    _eraseActions.clear();
    // Clearing the map walks all its buckets even when it holds nothing, and the drop step
    // reuses its response in every tick.
    if (!_rocketCoordinateTimes.empty()) _rocketCoordinateTimes.clear();
    _magicEraseDatas.clear();
    _genSpecial = 0;
    _swapType = SwapType::INVAILD;
    _isSpecialSwap = false;
}

// The swap verdict and the special-swap flag are not looked at: a response that holds only those
// counts as empty.
bool QEraseMsgResponse::IsEmpty() const {
    return _anims.empty() && _patterns.empty() && _erases.empty() && _modifes.empty() && _gens.empty() &&
           _blockCells.empty() && _preEraseDatas.empty() && _rocketTarget.empty() && _collectTarget.empty() &&
           _eraseActions.empty() && _rocketCoordinateTimes.empty() && _magicEraseDatas.empty() &&
           _genSpecial == 0;
}
