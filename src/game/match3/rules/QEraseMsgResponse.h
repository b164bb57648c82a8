#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/EnumNames.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMsg.h"
#include "game/match3/rules/IEraseAnim.h"

class QEraseMap;

// A replacement of an element by an element of another name.
struct ModifyData {
    using ModifyElement = std::function<QEraseAnims(const QEraseElementPtr& oldElement,
                                                    const QEraseElementPtr& newElement, float delay)>;
    QEraseElementPtr element;
    QElementName toName = QElementName::NULL_;
    float animDelay = 0.0f;  // seconds
    ModifyElement onModify;
    std::function<void(const QEraseElementPtr&)> callback;
};

// A new element at a cell.
struct GenData {
    using CanGenerate = std::function<bool(QEraseMap& eraseMap, QCoordinate co)>;
    using GenElement = std::function<QEraseAnims(const QEraseElementPtr& e, float delay)>;
    QCoordinate co;
    QElementName name = QElementName::NULL_;
    float animDelay = 0.0f;   // seconds
    CanGenerate canGenerate;  // asked again when the response is applied
    GenElement generateAnim;
    std::function<void(const QEraseElementPtr&)> callback;
};

struct BlockCellData {
    QCoordinate co;
    int segCount = 0;
};

struct PreEraseCellData {
    QCoordinate co;
    int segCount = 0;
};

struct RocketTargetData {
    QCoordinate co;
    std::uint32_t segCount = 0;
};

// A colour erase to start: the colour special and, once chosen, its colour.
struct MagicEraseData {
    QEraseElementPtr magic;
    int targetColor = 0;  // 0 = not chosen yet
    bool hasJam = false;
    std::string turnMsg;  // a kind that turns the hit pieces into specials, or empty
    std::uint32_t finishedTime = 0;
};

// Everything one dealing step decides, collected without touching the board: what goes, what is
// replaced or generated, which cells are held for how long, which follow-up messages are dealt
// later, which goal items are collected, how often multi-hit obstacles were hit, which colour
// erases start, a swap's verdict and the animations. The flow applies it in one go; the bot only
// reads it. The handlers of one step read each other's pending changes through it. Every adding
// operation returns the response, so that calls chain.
class QEraseMsgResponse {
public:
    POMVALE_NESTED_ENUM(SwapType, std::int32_t, INVAILD = 0, REVERSIBLE = 1, IRREVERSIBLE = 2)

    // One multi-hit obstacle's hits in this step. The first hit's callback runs when the response is
    // applied, with the level the element keeps.
    struct EraseAction {
        using Callback = std::function<void(QEraseMsgResponse& rsp, EraseAction& action, int currentLevel)>;
        QEraseElementPtr element;
        int eraseCount = 0;
        std::vector<int> colorParams;  // the colour of each counted hit
        Callback callback;
    };
    using EraseActionPtr = std::shared_ptr<EraseAction>;
    using RocketCoordinateTimes = tsl::ordered_map<QCoordinate, int, QCoordinateHash>;

    QEraseMsgResponse& Animate(const QEraseAnimPtr& anim);
    QEraseMsgResponse& Animate(const QEraseAnims& anims);
    QEraseMsgResponse& Erase(const QEraseElementPtr& e);
    QEraseMsgResponse& Modify(const QEraseElementPtr& e, QElementName n, float delay,
                              ModifyData::ModifyElement onModify = {},
                              std::function<void(const QEraseElementPtr&)> callback = {});
    bool ContainModifyData(const QEraseElement& e, QElementName n) const;
    QEraseMsgResponse& Gen(QCoordinate co, QElementName name, float delay,
                           GenData::CanGenerate canGenerate = {}, GenData::GenElement onGenerate = {},
                           std::function<void(const QEraseElementPtr&)> callback = {});
    QEraseMsgResponse& BlockCell(QCoordinate co, int segCount);
    QEraseMsgResponse& PreErase(PreEraseCellData data);
    QEraseMsgResponse& PreErase(QCoordinate co, int segCount) {
        return PreErase(PreEraseCellData{co, segCount});
    }
    QEraseMsgResponse& RocketTarget(QCoordinate co, std::uint32_t segCount);
    // Keeps the cell busy for segCount ticks through a hold message dealt later.
    QEraseMsgResponse& HoldElement(QCoordinate co, std::uint32_t segCount);
    QEraseMsgResponse& Target(QElementName name);
    // Counts one more hit of e, never past totalCount.
    QEraseMsgResponse& AddEraseAction(const QEraseElementPtr& e, int totalCount, int color,
                                      EraseAction::Callback callback);
    EraseActionPtr GetEraseAction(const QEraseElement& e) const;
    // A cell already present keeps its count when checkRepeat holds.
    QEraseMsgResponse& AddRocketCoordinate(QCoordinate co, bool checkRepeat);
    QEraseMsgResponse& MagicErase(const QEraseElementPtr& magic, int targetColor, bool hasJam,
                                  std::string turnMsg);
    QEraseMsgResponse& Pattern(const QEraseMsgPtr& msg);
    QEraseMsgResponse& Pattern(const QEraseMsgList& msgs);
    // Stamp the messages with the message group id given out last, before and after a special
    // fires, so that a special made from them ignores the ids in between.
    static void IgnoreNextGroupIdBegin(const QEraseMsgList& msgs);
    static void IgnoreNextGroupIdEnd(const QEraseMsgList& msgs);
    QEraseMsgResponse& SwapBack();
    QEraseMsgResponse& SwapReversible();
    QEraseMsgResponse& SwapIrreversible();
    QEraseMsgResponse& SpecialSwap();
    QEraseMsgResponse& GenSpecial();
    // The cells about to change: generations first, then replacements, each cell once.
    std::vector<QCoordinate> GetUnstableCoodinats() const;
    void Reuse();

    const QEraseAnims& anims() const { return _anims; }
    const QEraseMsgList& patterns() const { return _patterns; }
    // In order of first insertion; an element is listed once.
    const std::vector<QEraseElementPtr>& erases() const { return _erases; }
    const std::vector<ModifyData>& modifes() const { return _modifes; }
    const std::vector<GenData>& gens() const { return _gens; }
    const std::vector<BlockCellData>& blockCells() const { return _blockCells; }
    const std::vector<PreEraseCellData>& PreEraseDatas() const { return _preEraseDatas; }
    const std::vector<RocketTargetData>& rocketTarget() const { return _rocketTarget; }
    const std::vector<QElementName>& targets() const { return _collectTarget; }
    const std::vector<EraseActionPtr>& eraseActions() const { return _eraseActions; }
    RocketCoordinateTimes& rocketCoordinateTimes() { return _rocketCoordinateTimes; }
    const RocketCoordinateTimes& rocketCoordinateTimes() const { return _rocketCoordinateTimes; }
    const std::vector<std::shared_ptr<MagicEraseData>>& MagicEraseDatas() const { return _magicEraseDatas; }
    int genSpecial() const { return _genSpecial; }
    SwapType swapType() const { return _swapType; }
    bool isSpecialSwap() const { return _isSpecialSwap; }
    // True when nothing at all was decided.
    bool IsEmpty() const;

private:
    QEraseAnims _anims;
    QEraseMsgList _patterns;
    std::vector<QEraseElementPtr> _erases;
    std::vector<ModifyData> _modifes;
    std::vector<GenData> _gens;
    std::vector<BlockCellData> _blockCells;
    std::vector<PreEraseCellData> _preEraseDatas;
    std::vector<RocketTargetData> _rocketTarget;
    std::vector<QElementName> _collectTarget;
    std::vector<EraseActionPtr> _eraseActions;
    RocketCoordinateTimes _rocketCoordinateTimes;
    std::vector<std::shared_ptr<MagicEraseData>> _magicEraseDatas;
    int _genSpecial = 0;
    SwapType _swapType = SwapType::INVAILD;
    bool _isSpecialSwap = false;
};
