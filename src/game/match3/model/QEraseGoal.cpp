/*
 * Turns the target list of a page into counters and answers how far the player has come. Load
 * merges the targets and sets the need of the first sub-area, so it has to come first. During play
 * CollectElement and GenerateElement count up or recount current, which runs on through the whole
 * page, while NextArea sets the need of the area that follows.
 */
#include "game/match3/model/QEraseGoal.h"

#include "base/Log.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/rules/QTargetHelper.h"

namespace {

// Level files name targets exactly as the enumeration spells them.
std::optional<QLvTarget> ParseTargetExact(std::string_view name) { return base::EnumFromName<QLvTarget>(name); }

// Products are formed in single precision and cut toward zero, as the stored plays expect.
int Scaled(int current, float factor) { return static_cast<int>(static_cast<float>(current) * factor); }

// What a target has achieved towards the weighted progress: some kinds count for more than their
// number, jam and grass for less of what is still missing.
int ProgressDone(const QLevelTargetData& t) {
    // Integer division rounds down what is missing: 20 jam squares with 10 done count as 20 - 10 /
    // 2 = 15, and a single missing one counts as none. The scaled kinds are cut too, so 5 bread
    // give 6.5 and count as 6.
    switch (t.target) {
        case QLvTarget::JAM:
            return t.totalNeed - (t.totalNeed - t.current) / 2;
        case QLvTarget::SPECIAL_GRASS:
            return t.totalNeed - (t.totalNeed - t.current) / 4;
        case QLvTarget::BREAD:
        case QLvTarget::BUTTON:
            return Scaled(t.current, 1.3f);
        case QLvTarget::ICE:
            return Scaled(t.current, 1.2f);
        default:
            return t.current;
    }
}

}  // namespace

void QEraseGoal::Load(const QEraseMapData& mapData, const QEraseMap& map) {
    // A copy is kept because InitAreaNeed and NextArea read its targets and sub-areas later on; it
    // must be set before the InitAreaNeed call below.
    _mapData = mapData;
    _coinGoal = false;
    std::vector<QLevelTargetData> list;
    for (const auto& target : mapData.targets) {
        auto kind = ParseTargetExact(target.name);
        if (!kind) {
            base::Log::Errorf("unknown level target '{}' left out of the goals", target.name);
            continue;
        }
        if (*kind == QLvTarget::JAM) _jamGoal = true;
        if (*kind == QLvTarget::COIN) _coinGoal = true;
        InsertNewTarget(*kind, target.count, list);
    }
    _targets = std::move(list);
    _subAreaIndex = 0;
    InitAreaNeed(0, map);
    _debugFinished = false;
}

void QEraseGoal::InsertNewTarget(QLvTarget target, int count, std::vector<QLevelTargetData>& list) {
    for (auto& existing : list) {
        if (existing.target == target) {
            // 10 and then 5 of one kind give a need of 15. One entry per kind lets the lookups by
            // kind stop at the first match.
            existing.totalNeed += count;
            return;
        }
    }
    list.push_back(QLevelTargetData{target, 0, 0, count});
}

void QEraseGoal::InitAreaNeed(int areaIndex, const QEraseMap& map) {
    // The last area asks for what the level file says, whatever the board still holds.
    if (areaIndex == static_cast<int>(_mapData.subAreas.size())) {
        // The board's own base point comes before the listed ones, so n sub-areas make areas 0 to
        // n; a page without sub-areas comes here straight from Load.
        LoadTargets(_mapData.targets);
        return;
    }
    // Taken from the map and not from _mapData, since the map may have sorted its areas.
    const auto& areas = map.mapSubAreas();
    if (areaIndex < 0 || areaIndex >= static_cast<int>(areas.size())) return;
    const QMapArea& area = areas[static_cast<std::size_t>(areaIndex)];
    for (auto& t : _targets) {
        // Bread is looked at before the unlimited kinds, so an area without bread keeps its need.
        if (t.target == QLvTarget::BREAD) {
            if (map.CountTargetInMapArea(area, QLvTarget::BREAD) > 0) t.areaNeed = t.totalNeed;
        } else if (QTargetHelper::IsNoLimitedTarget(t.target)) {
            t.areaNeed = t.totalNeed;
        } else if (t.target == QLvTarget::JAM) {
            // NextArea leaves current as it is, so the need of a further area is added on top: 5
            // squares in the first area and 7 in the second make 5, then 12.
            t.areaNeed += map.CountCellWithoutJamInMap(area);
        } else if (t.target == QLvTarget::SPECIAL_GRASS) {
            t.areaNeed += map.CountCellWithSpecialGrassInMapArea(area);
        } else if (t.target == QLvTarget::COLLECTION) {
            t.areaNeed = t.totalNeed;
        } else {
            t.areaNeed += map.CountTargetInMapArea(area, t.target);
        }
    }
}

void QEraseGoal::LoadTargets(const std::vector<QEraseMapData::Target>& targets) {
    for (const auto& target : targets) {
        auto kind = ParseTargetExact(target.name);
        if (!kind) continue;
        for (auto& t : _targets)
            if (t.target == *kind) t.areaNeed = target.count;
    }
}

bool QEraseGoal::NextArea(const QEraseMap& map) {
    ++_subAreaIndex;
    if (_subAreaIndex > static_cast<int>(_mapData.subAreas.size())) return false;
    InitAreaNeed(_subAreaIndex, map);
    return true;
}

void QEraseGoal::CollectElement(QElementName name, const QEraseMap& map) {
    QLvTarget kind = QTargetHelper::GetTarget(name);
    if (kind != QLvTarget::NULL_) CollectTarget(kind);
    if (name == QElementName::FLOWERPOT1) SyncTargetCount(QLvTarget::SPECIAL_GRASS, map);
}

void QEraseGoal::CollectTarget(QLvTarget kind) {
    for (auto& t : _targets)
        if (t.target == kind) ++t.current;
}

void QEraseGoal::GenerateElement(QElementName name, const QEraseMap& map) {
    QLvTarget kind = QTargetHelper::GetTarget(name);
    // New foam or grass is more to clear and is recounted; new jam is progress and counts up by
    // one.
    if (kind == QLvTarget::FOAM || kind == QLvTarget::SPECIAL_GRASS)
        SyncTargetCount(kind, map);
    else if (kind == QLvTarget::JAM)
        CollectTarget(QLvTarget::JAM);
}

void QEraseGoal::SyncTargetCount(QLvTarget kind, const QEraseMap& map) {
    if (_debugFinished) return;
    if (kind != QLvTarget::SPECIAL_GRASS && kind != QLvTarget::FOAM) return;
    const int left = kind == QLvTarget::SPECIAL_GRASS ? QEraseDefine::CountCellWithSpecialGrassInMap(map)
                                                      : QEraseDefine::CountCellWithFoamInMap(map);
    // The count can fall again: with a need of 12, 9 cells left give 3 and 15 cells left give -3.
    for (auto& t : _targets)
        if (t.target == kind) t.current = t.totalNeed - left;
}

bool QEraseGoal::IsTargetFinished() const {
    for (const auto& t : _targets)
        if (!t.isFinished()) return false;
    return true;
}

bool QEraseGoal::IsTargetFinished(QLvTarget kind) const {
    for (const auto& t : _targets)
        if (t.target == kind) return t.isFinished();
    // A kind the page does not ask for counts as finished; HasTarget tells the two cases apart.
    return true;
}

bool QEraseGoal::IsTargetAreaFinished() const {
    for (const auto& t : _targets)
        if (!t.isAreaFinished()) return false;
    return true;
}

bool QEraseGoal::HasTarget(QLvTarget kind) const {
    for (const auto& t : _targets)
        if (t.target == kind) return true;
    return false;
}

float QEraseGoal::GetTargetProgress(int& leftCount) const {
    int need = 0;
    int done = 0;
    for (const auto& t : _targets) {
        need += t.totalNeed;
        done += ProgressDone(t);
    }
    // The cut applies to the sum, so a surplus of one kind can cover for another. 5 of 10 bread
    // (counted 6) and 5 of 10 ice (counted 6) give 12 of 20: progress 0.6, leftCount 8.
    const int d = std::min(need, done);
    leftCount = need - d;
    // Nothing asked means nothing missing; 0 / 0 would leave every easy-mode band false.
    if (need == 0) return 1.0f;
    return static_cast<float>(d) / static_cast<float>(need);
}

int QEraseGoal::GetTargetLeftCount() const {
    int need = 0;
    int done = 0;
    for (const auto& t : _targets) {
        need += t.totalNeed;
        // Only buttons are scaled here: 15 of 20 count as 19 and leave 1.
        done += t.target == QLvTarget::BUTTON ? Scaled(t.current, 1.3f) : t.current;
    }
    return need - done;
}

void QEraseGoal::DebugFinishGoal() {
    for (auto& t : _targets) t.current = t.totalNeed;
    // Without the flag the next SyncTargetCount would set current back from the cells on the
    // board.
    _debugFinished = true;
}
