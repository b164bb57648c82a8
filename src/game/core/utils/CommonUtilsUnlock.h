#pragma once

// How much of the collection the level drops can pay for.
namespace CommonUtils {

// How many backgrounds and avatars the jigsaw pieces that levels drop can unlock, walking the
// backgrounds and avatars in table order: a row counts while pieces remain when it is reached.
// The avatar count may run seven ahead of the pieces, but never past the avatars that exist.
// Reads the "level", "backgrounds" and "player_avatar" tables; showLog writes the leftover
// piece counts to the log for designers.
void CalculateUnlockCollectionCount(int& bgCount, int& avatarCount, bool showLog);

}  // namespace CommonUtils
