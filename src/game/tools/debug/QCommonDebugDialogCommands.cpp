// The developer panel's commands, tab by tab. Each acts through the game's own events and the
// records' operations, as the feature it stands in for would.

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Log.h"
#include "base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/config/tables/QTableIapStore.h"
#include "game/config/tables/QTableLevel.h"
#include "game/config/tables/QTableSuperSale.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/PlayerRecordEvents.h"
#include "game/core/events/catalogue/PurchaseEvents.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/gametools/QGameTools.h"
#include "game/home/rewards/QDropHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/levelflow/QEraseMapController.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseRuntimeData.h"
#include "game/match3/rules/QEraseFlow.h"
#include "game/platform/AdManager.h"
#include "game/playerdata/EnergyData.h"
#include "game/playerdata/QLevelChestData.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserEndlessTreasureData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/QUserVersionMap.h"
#include "game/playerdata/records/QM3UserData.h"
#include "game/playerdata/records/QSuperSaleData.h"
#include "game/playerdata/records/QUserCollectionData.h"
#include "game/shop/supersale/QSuperSaleHelper.h"
#include "game/tools/debug/QCommonDebugDialog.h"
#include "game/tools/debug/QRobotPlayer.h"
#include "game/ui/dialogs/QUIManager.h"

namespace {

// The whole text as a 32-bit integer.
bool ReadInt(const std::string& text, int& value) {
    // Digits with an optional minus sign are all that passes: "-3" gives -3, while "+5", " 5" and
    // the empty text fail. "12a" also fails, because parsing stops before the end, yet value
    // already holds 12 by then, so callers must look at the answer before they use the number. A
    // number too large for an int fails as well.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// For the commands whose text must be a number: a bad one is a failure that reaches the game's
// log as an exception, and so the panel's "error" line.
int RequireInt(const std::string& text) {
    // The throw leaves the caller at once, so use this only inside Guarded; anywhere else the
    // exception would escape from the button's callback.
    int value = 0;
    if (!ReadInt(text, value)) throw std::invalid_argument("not an integer: \"" + text + "\"");
    return value;
}

// The action runs before this returns, which is why callers may capture their text by reference.
// Only exceptions derived from std::exception are caught, and the command's label goes into the
// log line to tell which button failed.
void Guarded(const char* command, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        base::Log::Exception(std::string("developer panel ") + command, error);
    }
}

// The raw pointer is borrowed from the runtime's shared pointer and is null while there is no
// record. Commands ask for it again on each press and test it rather than keep it, so they always
// act on the record of the moment.
QUserData* Record() { return QGameRuntime::Instance()->UserData().get(); }

// Used by the commands that change the player's level, so that failures counted before the jump do
// not carry over in either mode.
void ClearFailedPlays(QUserData& record) {
    record.m3UserData().ClearFailed(QGameMode::NORMAL);
    record.m3UserData().ClearFailed(QGameMode::MASTER);
}

// Send this after the clock offset has been changed, so that a listener that reads the time on
// this event sees the new one.
void SendTimeShifted() { QEventManager::Instance()->Send(DebugEvents::DebugNormalTimeUpdated::Create()); }

// Null both when no manager exists and when the manager has no controller. The controller's flow
// and runtime can be null too, and callers test those separately.
QMatch3::QEraseMapController* RunningPlay() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager ? manager->eraseController() : nullptr;
}

// Gives `times` missing pieces of puzzles of one kind, one at a time; stops when none is missing.
void DropPieces(PuzzleType kind, ItemType pieceItem, int times) {
    // Puzzle and piece are picked afresh on each pass, after the previous piece's event has gone
    // out. With times = 5 and a negative pick on the third pass, two pieces have been sent and the
    // rest are dropped silently. Zero or a negative count sends nothing.
    for (int i = 0; i < times; ++i) {
        const int puzzleId = QDropHelper::DropPuzzleId(kind, true, false);
        if (puzzleId < 0) return;
        const int index = QDropHelper::DropPuzzleIndex(kind, puzzleId);
        if (index < 0) return;
        auto drop =
            std::make_shared<DropItem>(DropItem{QGameTools::GetItemIdOfType(pieceItem), 1, puzzleId, index});
        QEventManager::Instance()->Send(GameEvents::UserAddItem::Create(drop, ResourceSlot::Debug, true));
    }
}

}  // namespace

// Bad text is met in two ways here. Commands that use ReadInt ignore it silently, while those that
// use RequireInt inside Guarded report it in the log. A command with two fields has two buttons,
// and each button's callback receives both texts.
void QCommonDebugDialog::BuildInputTab() {
    const GMGroupKind tab = GMGroupKind::INPUT;
    // One helper serves both buttons, with add choosing the event. Both numbers must be above
    // zero, so to take away 5 items one types 5, not -5; the button gives the direction.
    auto itemCount = [](const std::string& id, const std::string& count, bool add) {
        int itemId = 0, itemCount = 0;
        if (!ReadInt(id, itemId) || !ReadInt(count, itemCount) || itemId <= 0 || itemCount <= 0) return;
        if (add)
            QEventManager::Instance()->Send(GameEvents::UserAddItemsWithAnim::Create(
                itemId, itemCount, ResourceSlot::Debug, glm::vec3(0.0f), nullptr));
        else
            QEventManager::Instance()->Send(
                GameEvents::UserCheckAndCostItem::Create(itemId, itemCount, nullptr, ResourceSlot::Debug));
    };
    // The callbacks hold their own copy of the helper because they run long after this method has
    // returned. In both of them a is the first field's text and b the second's.
    AddInput(
        tab, "itemId", "添加item", "itemCount", "减少item",
        [itemCount](const std::string& a, const std::string& b) { itemCount(a, b, true); },
        [itemCount](const std::string& a, const std::string& b) { itemCount(a, b, false); });
    AddInput(tab, "等级", "设置等级", [](const std::string& text) {
        int level = 0;
        QUserData* record = Record();
        if (!ReadInt(text, level) || level <= 0 || !record) return;
        // The finished level is kept one behind the current one: typing 12 stores 11 as finished
        // and 12 as current, and typing 1 stores 0 and 1.
        record->SetFinishedLevel(level - 1);
        record->SetLevel(level);
        ClearFailedPlays(*record);
    });
    AddInput(tab, "0", "调秒数", [](const std::string& text) {
        // Text that is no integer throws while the argument is being worked out, so neither the
        // offset changes nor the event goes out. The number is in seconds, with the days fixed at
        // 0.
        Guarded("调秒数", [&] {
            QNewTimeUtils::SetTimeOffest(0, RequireInt(text));
            SendTimeShifted();
        });
    });
    // TODO(feature): "+糖果" (candies into the candy shop's record, then SyncCandyCount) comes with
    // the candy shop's record.
    AddInput(tab, "内存", "设置内存值", [](const std::string& text) {
        int ram = 0;
        if (ReadInt(text, ram)) QEventManager::Instance()->Send(GameEvents::DebugSetRAM::Create(ram));
    });
    AddInput(tab, "0", "+背景碎片", [](const std::string& text) {
        Guarded("+背景碎片",
                [&] { DropPieces(PuzzleType::Background, ItemType::BACKGROUND_F, RequireInt(text)); });
    });
    AddInput(tab, "0", "+头像碎片", [](const std::string& text) {
        Guarded("+头像碎片", [&] { DropPieces(PuzzleType::Avatar, ItemType::AVATAR_F, RequireInt(text)); });
    });
    AddInput(tab, "abTest", "设置分组", [](const std::string& text) {
        int group = 0;
        if (QUserData* record = Record(); record && ReadInt(text, group)) record->SetAbTestGroup(group);
    });
    AddInput(tab, "领取到多少级", "打开关卡宝箱", [](const std::string& text) {
        int upTo = 0;
        QUserData* record = Record();
        if (!ReadInt(text, upTo) || !record) return;
        for (const auto& level : QTableManager::Instance().GetLevel().entries()) {
            // Rows without a chest reward are passed over, and the typed level itself is included:
            // with 20, level 20 counts and 21 does not. The loop runs through the whole table
            // instead of stopping at the first higher level, so it does not depend on the rows'
            // order.
            if (level->BoxReward() <= 0 || level->Id() > upTo) continue;
            record->levelChestData().ClaimChest(level->Id());
            record->levelChestData().ClaimChest(level->Id());
        }
        // Sent once after the loop rather than per chest, and also when no row qualified, so
        // listeners refresh a single time from the final state.
        QEventManager::Instance()->Send(GameEvents::ui::LevelChest::LevelChestClaimed::Create());
    });
    auto sale = [](const std::string& group, const std::string& tier, bool open) {
        int g = 0, t = 0;
        QSuperSaleData* data = QSuperSaleHelper::Data();
        if (!ReadInt(group, g) || !ReadInt(tier, t) || g <= 0 || t <= 0 || !data) return;
        // Setting only writes the group and tier and sends no event. Opening also hands over the
        // sale data's current value and then announces the change, in that order, so that
        // listeners find the sale already open.
        if (!open) {
            data->DebugSetGroupTier(g, t);
            return;
        }
        data->DebugOpenSale(g, t, data->Current());
        QEventManager::Instance()->Send(GameEvents::SuperSaleStateChanged::Create());
    };
    AddInput(
        tab, "group", "设置促销", "tier", "开启促销",
        [sale](const std::string& a, const std::string& b) { sale(a, b, false); },
        [sale](const std::string& a, const std::string& b) { sale(a, b, true); });
}

// The small helpers below are captured by value in the buttons' callbacks, since they are locals
// of this method and the callbacks outlive it.
void QCommonDebugDialog::BuildCommonTab() {
    const GMGroupKind tab = GMGroupKind::COMMON;
    auto send = [](EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); };
    // The count may be negative: the buttons that take coins or gems away send this same event
    // with -500000 or -10000 instead of using a separate cost event.
    auto addItem = [send](ItemType type, int count) {
        send(GameEvents::UserAddItemsWithAnim::Create(type, count, ResourceSlot::Debug, glm::vec3(0.0f),
                                                      nullptr));
    };
    auto shiftTime = [](int days, int seconds) {
        QNewTimeUtils::SetTimeOffest(days, seconds);
        SendTimeShifted();
    };
    // The table and the text for it are separate members, so both are emptied; clearing one alone
    // would leave old lines in the other. The log view's builder and text are paired in the same
    // way in the next button.
    AddButton(tab, "清除游戏日志", [this] {
        _logDict.clear();
        _logLabel.clear();
    });
    AddButton(tab, "清除堆栈日志", [this] {
        _logStringBuilder.clear();
        _logText.clear();
    });
    AddButton(tab, "显示堆栈日志", [this] { _infoShown = false; });
    AddButton(tab, "显示游戏日志", [this] { _infoShown = true; });
    AddButton(tab, "Notification", [send] { send(GameEvents::DebugNotification::Create()); });
    AddButton(tab, "加体力", [addItem] { addItem(ItemType::ENERGY, 1); });
    AddButton(tab, "减体力", [] {
        if (QUserData* record = Record()) {
            EnergyData& energy = record->energyData();
            // With energy left this takes 1. At 0 it passes 0, so a press on an empty store does
            // not push the value below zero.
            energy.DecreaseEnergy(energy.curValue() > 0 ? 1 : energy.curValue());
        }
    });
    AddButton(tab, "加金币", [addItem] { addItem(ItemType::COIN, 500000); });
    AddButton(tab, "减金币", [addItem] { addItem(ItemType::COIN, -500000); });
    AddButton(tab, "加钻石", [addItem] { addItem(ItemType::GEM, 10000); });
    AddButton(tab, "减钻石", [addItem] { addItem(ItemType::GEM, -10000); });
    for (const auto& [label, delta] : {std::pair{"加等级", 1}, std::pair{"减等级", -1}}) {
        // The plain copy is there for the capture: a lambda could not capture a structured binding
        // before C++20. Each pass makes one button, with step 1 for the first and -1 for the
        // second.
        const int step = delta;
        AddButton(tab, label, [send, step] {
            send(GameEvents::ChangeUserLevel::Create(step));
            if (QUserData* record = Record()) ClearFailedPlays(*record);
        });
    }
    AddButton(tab, "屏蔽新手引导", [send] { send(GameEvents::DebugFinishIntro::Create()); });
    AddButton(tab, "清除引导数据", [send] { send(GameEvents::DebugClearIntroData::Create()); });
    AddButton(tab, "加一天", [shiftTime] { shiftTime(1, 0); });
    AddButton(tab, "加1小时", [shiftTime] { shiftTime(0, 3600); });
    AddButton(tab, "减一天", [shiftTime] { shiftTime(-1, 0); });
    AddButton(tab, "减1小时", [shiftTime] { shiftTime(0, -3600); });
    AddButton(tab, "重置时间", [] {
        // The stored offset is overwritten with 0 directly, which gives the real time again
        // however many shifts came before.
        base::Preferences::Shared().SetInt(QNewTimeUtils::KEY_SERVER_TIME_OFFSET, 0);
        SendTimeShifted();
    });
    AddButton(tab, "重置账号", [] {
        QUserData* record = Record();
        if (!record) return;
        // A new record supplies the default values, and only the user id, device id and version
        // map are carried over. Loading its JSON into the existing object, instead of replacing
        // that object, keeps pointers to the record valid.
        QUserData fresh;
        fresh.SetUserId(record->GetUserId());
        fresh.SetDeviceId(record->GetDeviceId());
        fresh.SetVersionMap(record->versionMap());
        record->Load(fresh.ToJson());
        // This empties the shared preferences as a whole, so the clock offset stored there goes as
        // well. Without a record the command has returned earlier and the preferences stay.
        base::Preferences::Shared().DeleteAll();
    });
    AddButton(tab, "清宝箱数据", [] {
        if (QUserData* record = Record()) record->levelChestData().DebugClear();
    });
    AddButton(tab, "获得所有拼图", [] {
        if (QUserData* record = Record()) record->collectionData().DebugGetAll();
    });
    AddButton(tab, "清空所有拼图", [] {
        if (QUserData* record = Record()) record->collectionData().ClearAllPuzzle();
    });
    AddButton(tab, "拿下所有拼图", [] {
        if (QUserData* record = Record()) record->collectionData().DebugTakeOffAll();
    });
    AddButton(tab, "获得所有背景", [] {
        if (QUserData* record = Record()) record->collectionData().DebugGetAllBg();
    });
    AddButton(tab, "删除所有背景", [] {
        if (QUserData* record = Record()) record->collectionData().DebugDeleteAllBg();
    });
    AddButton(tab, "重置付费", [] {
        if (QUserData* record = Record()) {
            record->SetRemoveAds(false);
            record->iapData().ClearProductList();
            // Notify last, so that whoever reads the record in response sees both the ads flag and
            // the emptied product list.
            record->NotifyDataChange();
        }
    });
    // No app-not-responding watchdog runs on the desktop, so there is no "触发ANR" here.
    AddButton(tab, "元素资源切换",
              [] { QEraseDefine::useNewElementResource = !QEraseDefine::useNewElementResource; });
    AddButton(tab, "显示语言按钮", [send] { send(GameEvents::DebugShowLanguageBtn::Create()); });
    AddButton(tab, "idfa guid", [] {
        if (QUIManager* manager = QUIManager::Existing())
            manager->PushDialog("otherui", "Main_IDFA_Guid_Dialog");
    });
    AddButton(tab, "Ios审核", [send] { send(GameEvents::DebugIosPrivilege::Create()); });
}

// The play is looked up when a button is pressed, not when the tab is built, because plays come
// and go while the panel stays.
void QCommonDebugDialog::BuildMatch3Tab() {
    const GMGroupKind tab = GMGroupKind::MATCH3;
    AddButton(tab, "清空三消道具", [] {
        if (QUserData* record = Record()) record->m3UserData().ClearBoosters();
    });
    AddButton(tab, "一键过关", [this] {
        QMatch3::QEraseMapController* play = RunningPlay();
        if (play && play->eraseFlow() && play->eraseRuntime()) {
            // The order matters: the runtime is put into its finished state first, and then the
            // flow is given an input and the end of a chain, so that it meets the finished state
            // when it goes on.
            play->eraseRuntime()->DebugFinish();
            play->eraseFlow()->DebugInput();
            play->eraseFlow()->ChainOver(false);
        }
        // The panel folds away even when no play is running, so that it does not cover what
        // follows.
        _panelShown = false;
    });
    AddButton(tab, "减步数", [] {
        if (QMatch3::QEraseMapController* play = RunningPlay(); play && play->eraseRuntime())
            play->eraseRuntime()->CostMoveOrTime(10);
    });
    AddButton(tab, "自动玩",
              [] { engine::GameObject::Create("RobotPlayer").AddComponent<robot::QRobotPlayer>(); });
    // No pointer to the robot is kept. The stop travels as an event that the robot listens for
    // from its Start on, and with no robot about the press has no effect.
    AddButton(tab, "自停止动玩",
              [] { QEventManager::Instance()->Send(RobotEvents::StopRobotPlayer::Create()); });
    AddButton(tab, "广告信息", [] {
        if (AdManager* ads = AdManager::Existing()) ads->ShowAdDebugView();
    });
}

// Records are fetched on each press, and a command whose record is null does nothing. The purchase
// is the only one here that sends an event; the others change their record directly.
void QCommonDebugDialog::BuildEventTab() {
    const GMGroupKind tab = GMGroupKind::EVENT;
    // TODO(feature): the candy shop, mini garden, tournament and super sale commands ("重置维尼商店",
    // "重置迷你花园", "迷你花园降低1", "迷你花园增加1", "重置锦标赛", "锦标赛加分", "锦标赛上传分数",
    // "上传假榜", "清榜", "购买无限宝箱", "锦标赛显示", "钻石短缺次数+1", "钻石短缺次数归0", "重置促销",
    // "购买促销") come with those features' records.
    AddButton(tab, "重置无限宝箱", [] {
        if (QUserData* record = Record()) record->endlessTreasureData().DebugReset();
    });
    AddButton(tab, "增加连胜", [] {
        if (QUserData* record = Record()) record->m3UserData().IncreaseWinCount();
    });
    AddButton(tab, "清除连胜", [] {
        if (QUserData* record = Record()) record->m3UserData().ClearComboWin();
    });
    AddButton(tab, "钻石短缺次数+1", [] {
        if (QSuperSaleData* data = QSuperSaleHelper::Data()) data->SetNeedGemTimes(data->needGemTimes() + 1);
    });
    AddButton(tab, "钻石短缺次数归0", [] {
        if (QSuperSaleData* data = QSuperSaleHelper::Data()) data->SetNeedGemTimes(0);
    });
    AddButton(tab, "重置促销", [] {
        if (QSuperSaleData* data = QSuperSaleHelper::Data()) data->DebugReset();
    });
    // Bought with the debug flag, the package is granted without the store.
    AddButton(tab, "购买促销", [] {
        QSuperSaleData* data = QSuperSaleHelper::Data();
        // The row stays null when there is no sale data or the table has nothing for the current
        // group and tier, and then nothing is bought. Otherwise the row's package id leads to the
        // store entry, which must exist too.
        auto row = data ? QSuperSaleHelper::GetSuperSaleCfg(data->group(), data->tier()) : nullptr;
        if (!row) return;
        if (auto store = QTableManager::Instance().GetIapStore().GetEntryByID(row->IapPckId()))
            QEventManager::Instance()->Send(GameEvents::BuyProduct::Create(store, true));
    });
}
