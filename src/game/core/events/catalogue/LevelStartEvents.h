#pragma once

// Events that ask for a level and start it.

#include "game/core/events/QGameEventBase.h"
#include "game/core/types/BoosterItem.h"
#include "game/core/types/QGameMode.h"

#include <memory>
#include <string>
#include <vector>

// The match-3 records that these events carry, owned by the board model and the play.
class QEraseMapData;
class QEraseMapExtraData;
class QEraseRuntimeData;
class QEraseElement;

namespace GameEvents {

// Asks to play a level: the normal-level logic starts it directly, opens its start dialog or
// prepares the master level. isFromGame: asked from the end of a level.
struct EraseLevelPrepare : QGameEventBase<EraseLevelPrepare> {
    int levelId{};
    bool isFromGame{};
    bool directEnter{};

    static EventPtr<EraseLevelPrepare> Create(int levelId, bool isFromeGame, bool directEnter) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        event->isFromGame = isFromeGame;
        event->directEnter = directEnter;
        return event;
    }
    using QGameEventBase::Create;
};

// Start a level without its start dialog.
struct EraseDirectlyStart : QGameEventBase<EraseDirectlyStart> {
    int levelId{};
    bool isFromGame{};

    static EventPtr<EraseDirectlyStart> Create(int levelId, bool isFromGame) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        event->isFromGame = isFromGame;
        return event;
    }
    using QGameEventBase::Create;
};

// Prepare a master level: the master logic opens its start dialog.
struct EraseMasterPrepare : QGameEventBase<EraseMasterPrepare> {
    int levelId{};

    static EventPtr<EraseMasterPrepare> Create(int levelId) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        return event;
    }
    using QGameEventBase::Create;
};

// Check which boosters the player level unlocks.
struct EraseCheckBoosterUnlock : QGameEventBase<EraseCheckBoosterUnlock> {};

// A master level is about to be played.
struct NotifyPlayMaster : QGameEventBase<NotifyPlayMaster> {};

// Play a normal level from its pages and the boosters chosen for the start; endLastGame first ends
// an unfinished play.
struct ErasePlayLevel : QGameEventBase<ErasePlayLevel> {
    int levelId{};
    std::vector<::BoosterItem> usedItems;
    std::vector<std::shared_ptr<const QEraseMapData>> eraseMapDatas;
    bool endLastGame{};
    std::string levelFileName;

    static EventPtr<ErasePlayLevel> Create(int levelId, std::string levelFileName,
                                           std::vector<std::shared_ptr<const QEraseMapData>> eraseMapDatas,
                                           std::vector<::BoosterItem> usedItems, bool endLastGame) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        event->levelFileName = std::move(levelFileName);
        event->eraseMapDatas = std::move(eraseMapDatas);
        event->usedItems = std::move(usedItems);
        event->endLastGame = endLastGame;
        return event;
    }
    using QGameEventBase::Create;
};

// Play a master level; the fields mean what they mean for ErasePlayLevel.
struct ErasePlayMaster : QGameEventBase<ErasePlayMaster> {
    int levelId{};
    std::vector<::BoosterItem> usedItems;
    std::vector<std::shared_ptr<const QEraseMapData>> eraseMapDatas;
    bool endLastGame{};
    std::string levelFileName;

    static EventPtr<ErasePlayMaster> Create(int levelId, std::string levelFileName,
                                            std::vector<std::shared_ptr<const QEraseMapData>> eraseMapDatas,
                                            std::vector<::BoosterItem> usedItems, bool endLastGame) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        event->levelFileName = std::move(levelFileName);
        event->eraseMapDatas = std::move(eraseMapDatas);
        event->usedItems = std::move(usedItems);
        event->endLastGame = endLastGame;
        return event;
    }
    using QGameEventBase::Create;
};

// Build the board and start the play, in editor mode for the level editor.
struct EraseStartGame : QGameEventBase<EraseStartGame> {
    int levelId{};
    std::vector<std::shared_ptr<const QEraseMapData>> mapDatas;
    std::shared_ptr<QEraseMapExtraData> extraData;
    std::vector<::BoosterItem> usedItems;
    bool isEditor{};
    ::QGameMode gameMode{};
    bool endLastGame{};

    // A normal or master play; never in editor mode.
    static EventPtr<EraseStartGame> Create(int levelId,
                                           std::vector<std::shared_ptr<const QEraseMapData>> mapDatas,
                                           std::shared_ptr<QEraseMapExtraData> extraData,
                                           std::vector<::BoosterItem> usedItems, ::QGameMode gameMode,
                                           bool endLastGame) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        event->mapDatas = std::move(mapDatas);
        event->extraData = std::move(extraData);
        event->usedItems = std::move(usedItems);
        event->isEditor = false;
        event->gameMode = gameMode;
        event->endLastGame = endLastGame;
        return event;
    }
    // A play of the level editor: its one level record as the only page. The editor has no
    // unfinished play to end, and endLastGame is written false so that a true left by an earlier
    // play never ends one.
    static EventPtr<EraseStartGame> CreateEditor(int levelId, std::shared_ptr<const QEraseMapData> mapData,
                                                 std::vector<::BoosterItem> usedItems,
                                                 std::shared_ptr<QEraseMapExtraData> extraData) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        event->mapDatas = {std::move(mapData)};
        event->extraData = std::move(extraData);
        event->usedItems = std::move(usedItems);
        event->isEditor = true;
        event->gameMode = ::QGameMode::NORMAL;
        event->endLastGame = false;
        return event;
    }
    using QGameEventBase::Create;
};

// The level has started (its start animations are over); entering it costs energy now.
struct EraseLevelStart : QGameEventBase<EraseLevelStart> {
    ::QGameMode gameMode{};

    static EventPtr<EraseLevelStart> Create(::QGameMode gameMode) {
        auto event = QGameEventBase::Create();
        event->gameMode = gameMode;
        return event;
    }
    using QGameEventBase::Create;
};

// The level start animations ended; the tutorial, the story and the robot player may begin.
struct EraseStartAnimationDone : QGameEventBase<EraseStartAnimationDone> {
    int levelId{};

    static EventPtr<EraseStartAnimationDone> Create(int levelId) {
        auto event = QGameEventBase::Create();
        event->levelId = levelId;
        return event;
    }
    using QGameEventBase::Create;
};

// The level start dialog was closed.
struct StartDialogClose : QGameEventBase<StartDialogClose> {};

}  // namespace GameEvents
