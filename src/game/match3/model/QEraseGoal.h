#pragma once

#include <vector>

#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QLevelTargetData.h"

class QEraseMap;

// The targets of the page being played: which kinds the player must clear or collect, how many,
// how many are done and how many the current sub-area of a big board asks for. The play state
// owns one and reloads it for every page; the rules count cleared and generated pieces into it.
// A JAM target makes a jam level (every square must get jam), a COIN target a coin level whose
// targets never finish.
class QEraseGoal {
public:
    void Load(const QEraseMapData& mapData, const QEraseMap& map);
    // Merges one target into the list being built: a kind named twice asks for the sum.
    static void InsertNewTarget(QLvTarget target, int count, std::vector<QLevelTargetData>& list);
    void InitAreaNeed(int areaIndex, const QEraseMap& map);
    void LoadTargets(const std::vector<QEraseMapData::Target>& targets);
    // Moves on to the next sub-area; false when the page had no more.
    bool NextArea(const QEraseMap& map);

    // Counting while the page is played.
    void CollectElement(QElementName name, const QEraseMap& map);
    void CollectTarget(QLvTarget kind);
    void GenerateElement(QElementName name, const QEraseMap& map);
    // Foam and special grass are recounted from the whole board rather than tallied.
    void SyncTargetCount(QLvTarget kind, const QEraseMap& map);

    bool IsTargetFinished() const;
    bool IsTargetFinished(QLvTarget kind) const;
    bool IsTargetAreaFinished() const;
    bool HasTarget(QLvTarget kind) const;
    // Progress weighted by how hard each kind is, 0 to 1, for easy mode and the level flow; a page
    // without targets counts as done.
    float GetTargetProgress(int& leftCount) const;
    // The units still missing when a continue is offered; may go below 0.
    int GetTargetLeftCount() const;
    // The debug panel's shortcut; recounting stops for the rest of the page.
    void DebugFinishGoal();

    const std::vector<QLevelTargetData>& targets() const { return _targets; }
    std::vector<QLevelTargetData>& targets() { return _targets; }
    bool IsCoinGoal() const { return _coinGoal; }
    bool IsJamGoal() const { return _jamGoal; }
    int subAreaIndex() const { return _subAreaIndex; }

private:
    std::vector<QLevelTargetData> _targets;
    bool _coinGoal = false;
    // Set by a page with a JAM target and kept by later pages of the play.
    bool _jamGoal = false;
    bool _debugFinished = false;
    QEraseMapData _mapData;
    int _subAreaIndex = 0;
};
