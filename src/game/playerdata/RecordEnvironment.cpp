/*
 * Connects the player records to the game's clocks, platform services and config tables. Time,
 * device id and random name go through the functions of one shared environment, whose members can
 * be replaced and later put back by ResetEnvironment. The table lookups further down bypass that
 * environment and ask QTableManager on each call.
 */
#include "game/playerdata/RecordEnvironment.h"

#include <algorithm>
#include <cctype>

#include "base/Clocks.h"
#include "game/config/QTableManager.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/playerdata/CloudCopyHooks.h"
#include "game/platform/QPlatformUtils.h"
#include "sdk/native/Native.h"

namespace playerdata {

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters from b as a holds. The
    // casts keep negative char values out of std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string (*&RandomPlayerNameSource())() {
    static std::string (*source)() = nullptr;
    return source;
}

RecordEnvironment GameEnvironment() {
    RecordEnvironment environment;
    environment.utcNowMilliseconds = [] { return base::Clocks::WallUnixMilliseconds(); };
    environment.gameDayDateInt = [] {
        return QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetRefreshDataTime());
    };
    environment.localDateInt = [] {
        return QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetLocalNowTimeDate());
    };
    environment.localStableTime = [] { return QNewTimeUtils::GetLocalStableTime(); };
    environment.localNow = [] { return QNewTimeUtils::GetLocalNowTimeDate(); };
    environment.isTimeValid = [] { return QNewTimeUtils::isTimeValid(); };
    environment.serverGameDay = [] {
        return QNewTimeUtils::TimeToDateInt(QNewTimeUtils::GetRefreshDataTime());
    };
    environment.clientId = [] {
        // The platform is asked for an id only once the native service is installed; before that
        // the id is empty.
        return sdk::NativeService::IsInstalled() ? QPlatformUtils::Instance().GetUUID() : std::string();
    };
    environment.randomPlayerName = [] {
        // Looked up at call time, so a source set after the environment was built is still used,
        // and ResetEnvironment does not lose it.
        auto* source = RandomPlayerNameSource();
        return source ? source() : std::string();
    };
    return environment;
}

}  // namespace

RecordEnvironment& Environment() {
    static RecordEnvironment environment = GameEnvironment();
    return environment;
}

// Assigns into the existing object, so references from Environment() stay valid and see the
// defaults again.
void ResetEnvironment() { Environment() = GameEnvironment(); }

void SetRandomPlayerNameSource(std::string (*source)()) { RandomPlayerNameSource() = source; }

namespace {

using CountUpMaker = std::shared_ptr<ILabelUpdateAnim> (*)();

CountUpMaker& CountUpSource() {
    static CountUpMaker source = nullptr;
    return source;
}

}  // namespace

void SetCountUpAnimationSource(std::shared_ptr<ILabelUpdateAnim> (*source)()) { CountUpSource() = source; }

std::shared_ptr<ILabelUpdateAnim> CountUpAnimation() {
    CountUpMaker source = CountUpSource();
    return source ? source() : nullptr;
}

int MaxEndlessChestId() {
    const auto& rows = QTableManager::Instance().GetEndlessTreasure().entries();
    // Takes the last row's id, which is the largest only while the table lists ids in ascending
    // order.
    return rows.empty() ? 0 : rows.back()->Id();
}

int FindIapIdByProductId(const std::string& productId) {
    for (const auto& row : QTableManager::Instance().GetIapStore().entries()) {
        if (row->ProductIdentifierAndroid() == productId || row->ProductIdentifierIos() == productId)
            return row->Id();
    }
    return -1;
}

bool FindIapPriceByProductIdIgnoreCase(const std::string& productId, float& purchaseDollar) {
    for (const auto& row : QTableManager::Instance().GetIapStore().entries()) {
        if (EqualsIgnoreCase(row->ProductIdentifierAndroid(), productId) ||
            EqualsIgnoreCase(row->ProductIdentifierIos(), productId)) {
            // Written only on a match; on false the caller's value stays as it was.
            purchaseDollar = row->PurchaseDollar();
            return true;
        }
    }
    return false;
}

int IapBuyLimit(int iapId) {
    auto row = QTableManager::Instance().GetIapStoreByID(iapId);
    // An unknown id reads as 0, which QUserIapData::AddProduct treats as no limit and does not
    // count.
    return row ? row->BuyLimit() : 0;
}

std::string EventName(int eventId) {
    auto row = QTableManager::Instance().GetEventByID(eventId);
    return row ? row->Name() : std::string();
}

}  // namespace playerdata

namespace playerdata {

CloudCopyHooks& CloudCopyHooks::Current() {
    // Built on the first call and shared by later callers, who can change it through the
    // reference.
    static CloudCopyHooks hooks;
    return hooks;
}

}  // namespace playerdata
