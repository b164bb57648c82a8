#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/OrderedMap.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The super sale's ladder in the player record: which group and tier is on sale and since when,
// which comes next, the gem shortages counted toward the next sale, and what was bought per group
// and tier. Times are server Unix seconds. Each operation has a form that takes the moment, the
// player's level and the privileged mode, which the plain form reads from the game.
class QSuperSaleData final : public IJsonUserData {
public:
    // Seconds one sale window lasts.
    static constexpr std::int64_t kSaleDuration = 7200;
    // A bought tier 1 to 3 climbs to the next tier this long after the purchase.
    static constexpr std::int64_t kClimbDelay = 300;
    // A group lasts at least a week before the next window may start the next group.
    static constexpr std::int64_t kGroupDuration = 604800;
    static constexpr int kMinLevel = 25;

    explicit QSuperSaleData(QUserData* owner);
    ~QSuperSaleData() override;

    struct Moment {
        std::int64_t now = 0;
        int level = 0;
        bool privileged = false;
    };
    // Now, the player's level and the privileged mode as the game has them.
    Moment Current() const;

    // A gem shortage: true when it opened a sale.
    bool TriggerSuperSale(const Moment& at);
    bool TriggerSuperSale() { return TriggerSuperSale(Current()); }
    // The sale's pack was bought.
    void BuySuperSale(const Moment& at);
    void BuySuperSale() { BuySuperSale(Current()); }
    // A bought tier 1 to 3 gives way to the next tier, open at once.
    void EnterNextTier(const Moment& at);
    // Stores the next sale; saves only when a value changes.
    void SetNextTierAndGroup(int group, int tier);
    int GetBuyTime(int tier) const;
    // In the privileged mode the window restarts now.
    void IosPrivilegeTrigger(const Moment& at);
    // One look of the once-a-second tick: a bought low tier climbs, an ended window decides the next
    // sale. True when the ladder climbed.
    bool Tick(const Moment& at);
    bool IsOpen(std::int64_t now) const;
    std::int64_t RemainingSeconds(std::int64_t now) const {
        return _tierTriggerTimeStamp + kSaleDuration - now;
    }

    int group() const { return _group; }
    int tier() const { return _tier; }
    int nextGroup() const { return _nextGroup; }
    int nextTier() const { return _nextTier; }
    int needGemTimes() const { return _needGemTimes; }
    void SetNeedGemTimes(int times);
    std::int64_t tierTriggerTimeStamp() const { return _tierTriggerTimeStamp; }
    std::int64_t groupTriggerTimeStamp() const { return _groupTriggerTimeStamp; }
    int currentTierBuyTimes() const { return _currentTierBuyTimes; }

    // Debug panel: set the ladder without saving, open a sale now, start over.
    void DebugSetGroupTier(int group, int tier);
    void DebugOpenSale(int group, int tier, const Moment& at);
    void DebugReset();

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QSuperSaleData>>& SavedFields();

private:
    // The window of the tier now set starts at this moment; the next sale is decided again later.
    void StartWindow(const Moment& at);
    void Open(const Moment& at);
    void Changed();

    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QSuperSaleData>> _serializer;
    base::OrderedMap<int, base::OrderedMap<int, int>> _buyInfo;
    int _needGemTimes = 0;
    int _group = 0;
    int _nextGroup = 1;
    std::int64_t _groupTriggerTimeStamp = 0;
    int _tier = 0;
    int _nextTier = 2;
    std::int64_t _tierTriggerTimeStamp = 0;
    int _triggerLevel = 0;
    int _currentTierBuyTimes = 0;
    std::int64_t _lastBuyTimeStamp = 0;
};
