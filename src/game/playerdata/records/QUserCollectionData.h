#pragma once

#include <vector>

#include "game/core/types/PuzzleType.h"
#include "game/playerdata/IJsonUserData.h"

class QUserData;

// The collection part of the player record: owned avatars and backgrounds and the jigsaw pieces
// collected and placed.
// TODO(feature): its saved fields and the bodies of its operations land with the collection.
class QUserCollectionData final : public IJsonUserData {
public:
    explicit QUserCollectionData(QUserData* owner) : _owner(owner) {}

    // A new record owns background 1.
    void InitData();
    bool IsAvatarCollected(int avatarId) const;
    int GetAvatarFragmentCount(int avatarId) const;
    bool IsBackgroundCollected(int backgroundId) const;
    int GetBackgroundFragmentCount(int backgroundId) const;
    // The piece indexes owned of one puzzle; empty when none is.
    std::vector<int> GetOwnedPieces(PuzzleType puzzleType, int id) const;
    // Forgets the placed and collected pieces of an avatar puzzle, and saves.
    void RemoveAvatarPuzzle(int avatarId);
    // Adds one piece of a puzzle once, and saves.
    void ObtainPuzzle(PuzzleType puzzleType, int id, int puzzleIndex);
    // Owns an avatar (bought, or its jigsaw completed: then it carries the new mark), saves and
    // sends ObtainAvatar; an owned one is left alone.
    void ObtainAvatar(int avatarId, bool isCompletePuzzle);
    // The new mark of an avatar won by its jigsaw and not yet picked in the profile.
    bool IsNewAvatar(int avatarId) const;
    void RemoveTempAvatarList(int avatarId);

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

private:
    [[maybe_unused]] QUserData* _owner;
};
