#include "game/playerdata/records/QUserCollectionData.h"

#include <nlohmann/json.hpp>

// TODO(feature): the owned lists and pieces land with the collection.
void QUserCollectionData::InitData() {}
bool QUserCollectionData::IsAvatarCollected(int) const { return false; }
int QUserCollectionData::GetAvatarFragmentCount(int) const { return 0; }
bool QUserCollectionData::IsBackgroundCollected(int) const { return false; }
int QUserCollectionData::GetBackgroundFragmentCount(int) const { return 0; }
std::vector<int> QUserCollectionData::GetOwnedPieces(PuzzleType, int) const { return {}; }
void QUserCollectionData::RemoveAvatarPuzzle(int) {}
void QUserCollectionData::ObtainPuzzle(PuzzleType, int, int) {}
void QUserCollectionData::ObtainAvatar(int, bool) {}
bool QUserCollectionData::IsNewAvatar(int) const { return false; }
void QUserCollectionData::RemoveTempAvatarList(int) {}

base::Json QUserCollectionData::ToJson() { return base::Json::object(); }

void QUserCollectionData::FromJson(const base::Json&) {}
