#pragma once

#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "game/core/types/PuzzleType.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The collection part of the player record: owned avatars and backgrounds, the jigsaw pieces won
// of each puzzle not yet complete, where the placed ones lie on its board, and a preview state per
// puzzle. Ids are table row ids and are stored as given; piece i belongs on slot i.
//
// Operations that take a puzzle type read 1 as Background and anything else as Avatar, except
// ObtainPuzzle and the preview state, which act on the two types only.
class QUserCollectionData final : public IJsonUserData {
public:
    using PieceList = std::vector<int>;
    using BoardMap = base::OrderedMap<int, int>;  // piece index -> slot index

    explicit QUserCollectionData(QUserData* owner);
    ~QUserCollectionData() override;

    // A new record owns background 1.
    void InitData();

    // Ownership.
    void ObtainBackground(int backgroundId);
    // An avatar won by completing its jigsaw is new until the profile list picks it.
    void ObtainAvatar(int avatarId, bool isCompletePuzzle);
    bool IsAvatarCollected(int avatarId) const;
    bool IsBackgroundCollected(int backgroundId) const;
    // At least one piece of the background has been won.
    bool IsBackgroundUnlock(int backgroundId) const;
    bool IsNewAvatar(int avatarId) const;
    void RemoveTempAvatarList(int avatarId);
    const std::vector<int>& backgroundList() const { return _backgroundList; }
    const std::vector<int>& avatarList() const { return _avatarList; }

    // Pieces won.
    // Adds one piece of a puzzle once, and saves when it was new; every call counts towards the
    // daily tasks and lights the collection's home buttons.
    void ObtainPuzzle(PuzzleType puzzleType, int id, int puzzleIndex);
    int GetAvatarFragmentCount(int avatarId) const;
    int GetBackgroundFragmentCount(int backgroundId) const;
    // The piece indexes won of one puzzle, in the order won; empty when none is.
    std::vector<int> GetOwnedPieces(PuzzleType puzzleType, int id) const;
    // The record's own containers (null when absent); callers only read them.
    const PieceList* GetPuzzleList(int puzzleType, int id) const;
    const BoardMap* GetPuzzleOnBoard(int puzzleType, int id) const;
    // The won pieces not on the board, in the order won; null without any won piece.
    std::shared_ptr<const PieceList> GetFreePuzzle(int puzzleType, int id) const;
    bool NeedPutPuzzle(int puzzleType, int id) const;

    // The board.
    int GetRightPuzzleCount(int puzzleType, int id) const;
    bool HasMulPuzzleOnThisPos(int puzzleType, int id, int pos) const;
    void PutOnPuzzle(int puzzleType, int id, int index, int pos);
    void TakeOffPuzzle(int puzzleType, int id, int index);
    // Drops the puzzle's pieces and board and owns its picture.
    void CompleteCurrentPuzzle(int puzzleType, int id);
    // Forgets the placed and collected pieces of an avatar puzzle, and saves.
    void RemoveAvatarPuzzle(int avatarId);

    // Preview state [state, time stamp]; it reads back for a day after its time stamp.
    void SetPuzzlePreViewState(int puzzleType, int id, int state, int timeStamp);
    int GetPuzzlePreViewState(int puzzleType, int id) const;

    // Developers' panel.
    void DebugGetAll();
    void ClearAllPuzzle();
    void DebugTakeOffAll();
    void DebugGetAllBg();
    void DebugDeleteAllBg();

    base::Json ToJson() override;
    // A null document leaves the record as it is.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QUserCollectionData>>& SavedFields();

private:
    using PieceMap = base::OrderedMap<int, PieceList>;
    using BoardMaps = base::OrderedMap<int, BoardMap>;

    PieceMap& CollectedOf(int puzzleType) {
        return puzzleType == 1 ? _backgroundPuzzleCollectedDic : _avatarPuzzleCollectedDic;
    }
    const PieceMap& CollectedOf(int puzzleType) const {
        return puzzleType == 1 ? _backgroundPuzzleCollectedDic : _avatarPuzzleCollectedDic;
    }
    BoardMaps& BoardsOf(int puzzleType) {
        return puzzleType == 1 ? _backgroundPuzzlePutDic : _avatarPuzzlePutDic;
    }
    const BoardMaps& BoardsOf(int puzzleType) const {
        return puzzleType == 1 ? _backgroundPuzzlePutDic : _avatarPuzzlePutDic;
    }
    // Appends a piece once; true when it was new.
    static bool AddPiece(PieceMap& collected, int id, int puzzleIndex);
    void Save();

    QUserData* _userData;
    std::unique_ptr<QUserDataSerializer<QUserCollectionData>> _serializer;
    PieceMap _backgroundPuzzleCollectedDic;
    BoardMaps _backgroundPuzzlePutDic;
    std::vector<int> _backgroundList;
    base::OrderedMap<int, std::vector<int>> _backgroundPuzzlePreView;
    PieceMap _avatarPuzzleCollectedDic;
    BoardMaps _avatarPuzzlePutDic;
    std::vector<int> _avatarList;
    std::vector<int> _tempAvatarList;
    base::OrderedMap<int, std::vector<int>> _avatarPuzzlePreView;
};

// The home buttons the collection lights when a piece arrives. The buttons sit above the record
// and hand their switch in at start-up; until then nothing is lit.
namespace playerdata {
enum class CollectionDot { Theme, AvatarPage };
void SetCollectionDotSource(void (*lightDot)(CollectionDot dot));
}  // namespace playerdata
