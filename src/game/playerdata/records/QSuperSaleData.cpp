/*
 * Runs a timed sale that moves through groups and tiers. TriggerSuperSale counts gem shortages
 * until it may open a window, BuySuperSale records a purchase, and Tick either climbs a bought low
 * tier or, once the window has run out, stores the next group and tier for a later trigger.
 * Starting a window clears that stored pair, so TriggerSuperSale refuses until the pair is set
 * again. Each operation works from one Moment, so its checks and time stamps agree.
 */
#include "game/playerdata/records/QSuperSaleData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

namespace {

// Less than a day: a sale may come back sooner than the same hour of the next day.
constexpr std::int64_t kRetriggerWait = 86000;
// Levels to gain since the last window started for a new one to open before kRetriggerWait is
// over.
constexpr int kLevelGainAfterTier1 = 40;
constexpr int kLevelGainAfterOtherTiers = 70;
// Tiers up to this one sell once per window and climb after a purchase; higher ones can sell
// repeatedly.
constexpr int kLastLowTier = 3;
constexpr int kTopTier = 6;
constexpr int kLastGroup = 3;

}  // namespace

QSuperSaleData::QSuperSaleData(QUserData* owner)
    : _owner(owner), _serializer(std::make_unique<QUserDataSerializer<QSuperSaleData>>()) {}

QSuperSaleData::~QSuperSaleData() = default;

const std::vector<QUserDataField<QSuperSaleData>>& QSuperSaleData::SavedFields() {
    static const std::vector<QUserDataField<QSuperSaleData>> fields{
        {"_buyInfo", &QSuperSaleData::_buyInfo},
        {"_needGemTimes", &QSuperSaleData::_needGemTimes},
        {"_group", &QSuperSaleData::_group},
        {"_nextGroup", &QSuperSaleData::_nextGroup},
        {"_groupTriggerTimeStamp", &QSuperSaleData::_groupTriggerTimeStamp},
        {"_tier", &QSuperSaleData::_tier},
        {"_nextTier", &QSuperSaleData::_nextTier},
        {"_tierTriggerTimeStamp", &QSuperSaleData::_tierTriggerTimeStamp},
        {"_triggerLevel", &QSuperSaleData::_triggerLevel},
        {"_currentTierBuyTimes", &QSuperSaleData::_currentTierBuyTimes},
        {"_lastBuyTimeStamp", &QSuperSaleData::_lastBuyTimeStamp},
    };
    return fields;
}

QSuperSaleData::Moment QSuperSaleData::Current() const {
    Moment at;
    at.now = QNewTimeUtils::GetServerTime();
    // Level 0 without an owner lies below kMinLevel, so TriggerSuperSale refuses.
    at.level = _owner ? _owner->GetLevel() : 0;
    QGameRuntime* runtime = QGameRuntime::Existing();
    at.privileged = runtime && runtime->iosPrivilege();
    return at;
}

void QSuperSaleData::Changed() {
    if (_owner) _owner->NotifyDataChange();
}

bool QSuperSaleData::IsOpen(std::int64_t now) const {
    if (_tier < 1 || _group < 1) return false;
    if (_tier <= kLastLowTier && _currentTierBuyTimes >= 1) return false;
    return _tierTriggerTimeStamp >= 1 && now - _tierTriggerTimeStamp < kSaleDuration;
}

void QSuperSaleData::Open(const Moment& at) {
    // The group's clock restarts only when the group changes, so several windows in one group
    // share the same week. This must run before StartWindow, which zeroes _nextGroup.
    if (_group != _nextGroup) {
        _group = _nextGroup;
        _groupTriggerTimeStamp = at.now;
    }
    StartWindow(at);
}

void QSuperSaleData::StartWindow(const Moment& at) {
    _nextGroup = 0;
    _nextTier = 0;
    _needGemTimes = 0;
    _currentTierBuyTimes = 0;
    _tierTriggerTimeStamp = at.now;
    _triggerLevel = at.level;
    Changed();
}

bool QSuperSaleData::TriggerSuperSale(const Moment& at) {
    if (at.privileged || _nextTier < 1 || _nextGroup < 1 || at.level < kMinLevel) return false;
    // A window of tier 1 opened at level 100 lets the next one come early from level 140, any
    // other tier from level 170. Later than the wait, the level gain no longer matters.
    if (at.now <= _tierTriggerTimeStamp + kRetriggerWait) {
        const int gain = at.level - _triggerLevel;
        if (gain < (_tier == 1 ? kLevelGainAfterTier1 : kLevelGainAfterOtherTiers)) return false;
    }
    // The third counted shortage opens the sale.
    if (_needGemTimes <= 1) {
        ++_needGemTimes;
        Changed();
        return false;
    }
    // Taken before Open, which clears _nextTier.
    _tier = _nextTier;
    Open(at);
    return true;
}

void QSuperSaleData::BuySuperSale(const Moment& at) {
    if (_tier <= kLastLowTier && _currentTierBuyTimes >= 1) return;
    ++_currentTierBuyTimes;
    _lastBuyTimeStamp = at.now;
    // Counted under the group and tier just sold, before the privileged branch below can change
    // both.
    ++_buyInfo[_group][_tier];
    Changed();
    if (!at.privileged) return;
    // The next sale opens at once here: group 1 tier 4 leads to group 1 tier 5, group 2 tier 6 to
    // group 3 tier 1, and group 3 tier 6 stays in group 3 at tier 1.
    const int group = std::clamp(_tier == kTopTier ? _group + 1 : _group, 1, kLastGroup);
    const int tier = std::clamp(_tier == kTopTier ? 1 : _tier + 1, 1, kTopTier);
    SetNextTierAndGroup(group, tier);
    IosPrivilegeTrigger(at);
}

void QSuperSaleData::EnterNextTier(const Moment& at) {
    if (_tier < 1 || _tier > kLastLowTier) return;
    // StartWindow is used rather than Open, so group and group clock stay. It also zeroes the
    // purchase count, which keeps Tick from climbing again at once.
    ++_tier;
    StartWindow(at);
}

void QSuperSaleData::SetNextTierAndGroup(int group, int tier) {
    // Tick arrives here on each look after a window has ended; this check keeps it from reporting
    // a change every time.
    if (_nextGroup == group && _nextTier == tier) return;
    _nextGroup = group;
    _nextTier = tier;
    Changed();
}

int QSuperSaleData::GetBuyTime(int tier) const {
    auto group = _buyInfo.find(_group);
    if (group == _buyInfo.end()) return 0;
    auto found = group->second.find(tier);
    return found == group->second.end() ? 0 : found->second;
}

void QSuperSaleData::IosPrivilegeTrigger(const Moment& at) {
    if (!at.privileged) return;
    if (_nextTier == 0) _nextTier = 1;
    if (_nextGroup == 0) _nextGroup = 1;
    // A trigger level of 0 means no window has started yet, so a fresh record begins at tier 1
    // although its _nextTier is 2.
    _tier = _triggerLevel != 0 ? _nextTier : 1;
    Open(at);
}

bool QSuperSaleData::Tick(const Moment& at) {
    // Checked before the window's end, so a late purchase still climbs: bought 7100 seconds into
    // the window, it climbs after 7400.
    if (_tier <= kLastLowTier && _currentTierBuyTimes > 0 && _lastBuyTimeStamp > 0 &&
        at.now - _lastBuyTimeStamp > kClimbDelay) {
        EnterNextTier(at);
        return true;
    }
    if (_tierTriggerTimeStamp <= 0 || at.now - _tierTriggerTimeStamp <= kSaleDuration) return false;
    int group = _group;
    int tier = 0;
    // An unsold tier 3 or 1 is offered again; tier 2 falls back to 1 unless tier 1 was bought in
    // this group.
    if (_tier == 3) {
        tier = 3;
    } else if (_tier == 2) {
        tier = GetBuyTime(1) > 0 ? 2 : 1;
    } else if (_tier == 1) {
        tier = 1;
    } else {
        // Tier 5 with the group running three days leads to tier 6 of the same group; after eight
        // days group 1 gives way to group 2 at tier 2. In the last group the tiers go on cycling
        // 4, 5, 6, 4.
        const bool weekOver = _groupTriggerTimeStamp > 0 && at.now - _groupTriggerTimeStamp > kGroupDuration;
        if (weekOver && _group < kLastGroup) {
            group = _group + 1;
            tier = 2;
        } else {
            if (weekOver) group = kLastGroup;
            tier = _tier >= kTopTier ? 4 : _tier + 1;
        }
    }
    SetNextTierAndGroup(group, tier);
    return false;
}

void QSuperSaleData::SetNeedGemTimes(int times) {
    _needGemTimes = times;
    Changed();
}

void QSuperSaleData::DebugSetGroupTier(int group, int tier) {
    _group = group;
    _tier = tier;
}

void QSuperSaleData::DebugOpenSale(int group, int tier, const Moment& at) {
    // Passed as the next group so that Open can restart the group clock if it differs.
    _nextGroup = group;
    _tier = tier;
    Open(at);
}

void QSuperSaleData::DebugReset() {
    _buyInfo.clear();
    _needGemTimes = 0;
    _group = 0;
    _nextGroup = 1;
    _groupTriggerTimeStamp = 0;
    _tier = 0;
    _nextTier = 2;
    _tierTriggerTimeStamp = 0;
    _triggerLevel = 0;
    _currentTierBuyTimes = 0;
    _lastBuyTimeStamp = 0;
    Changed();
}

base::Json QSuperSaleData::ToJson() {
    base::Json json = base::Json::object();
    _serializer->ToJson(*this, json);
    return json;
}

void QSuperSaleData::FromJson(const base::Json& json) {
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
