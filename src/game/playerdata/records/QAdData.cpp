/*
 * Counts watched and shown ads for the player record and derives the gem video's bonus from the
 * days without one. Changes to the counters end in Changed, which tells the owning record, and
 * those that touch the per-slot counts also send RvWatchTimesChanged. Saving and loading run
 * through the serializer, driven by the SavedFields table.
 */
#include "game/playerdata/records/QAdData.h"

#include <nlohmann/json.hpp>

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/AdEvents.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

QAdData::QAdData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QAdData>>()) {}

QAdData::~QAdData() = default;

const std::vector<QUserDataField<QAdData>>& QAdData::SavedFields() {
    // The strings are the keys in the saved document; renaming one would leave the value stored
    // under the old key unread.
    static const std::vector<QUserDataField<QAdData>> fields{
        {"_watchVideoTimes", &QAdData::_watchVideoTimes},
        {"_watchDiamondRvTimes", &QAdData::_watchDiamondRvTimes},
        {"_rvCount", &QAdData::_rvCount},
        {"_interCount", &QAdData::_interCount},
        {"_noWatchGemRvDays", &QAdData::_noWatchGemRvDays},
        {"_gemRvScale", &QAdData::_gemRvScale},
    };
    return fields;
}

void QAdData::Changed() {
    // A record built without an owner still counts, but notifies nobody.
    if (_owner) _owner->NotifyDataChange();
}

void QAdData::SendWatchTimesChanged() {
    if (QEventManager* bus = QEventManager::Existing()) bus->Send(GameEvents::RvWatchTimesChanged::Create());
}

void QAdData::WatchVideo(const std::string& slot) {
    if (slot == kGemSlot) {
        _noWatchGemRvDays = 0;
        _gemRvScale = 1;
    }
    ++_watchVideoTimes[slot];
    SendWatchTimesChanged();
    Changed();
}

void QAdData::PlayAd(AdType type) {
    if (type == AdType::REWARDVIDEO)
        ++_rvCount;
    else if (type == AdType::INTERSTITIAL)
        ++_interCount;
    else
        return;
    Changed();
}

int QAdData::GetWatchTimes(const std::string& slot) const {
    auto found = _watchVideoTimes.find(slot);
    return found == _watchVideoTimes.end() ? 0 : found->second;
}

void QAdData::Clear() {
    // The gem count must be read before the map is cleared, as it alone tells whether the ending
    // day had a gem video.
    if (GetWatchTimes(kGemSlot) == 0) {
        ++_noWatchGemRvDays;
        // Days 1 and 2 without a gem video keep the scale at 1, days 3 and 4 give 2, and from day
        // 5 on it stays at 4.
        _gemRvScale = _noWatchGemRvDays <= 2 ? 1 : _noWatchGemRvDays <= 4 ? 2 : 4;
    } else {
        _noWatchGemRvDays = 0;
        _gemRvScale = 1;
    }
    _watchVideoTimes.clear();
    Changed();
    SendWatchTimesChanged();
}

void QAdData::ClearWatchTimes(const std::string& slot) {
    _watchVideoTimes.erase(slot);
    Changed();
    SendWatchTimesChanged();
}

void QAdData::AddWatchDiamondRvTimes() {
    ++_watchDiamondRvTimes;
    Changed();
}

base::Json QAdData::ToJson() {
    base::Json json = base::Json::object();
    _serializer->ToJson(*this, json);
    return json;
}

void QAdData::FromJson(const base::Json& json) {
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
