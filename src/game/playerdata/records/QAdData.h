#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "game/core/types/AdType.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The ad counters of the player record: reward videos watched per slot today, all-time counts of
// paid-out videos and shown interstitials, and the bonus of the home gem video, which grows while
// the player goes days without watching it.
class QAdData final : public IJsonUserData {
public:
    static constexpr const char* kGemSlot = "gem";

    explicit QAdData(QUserData* owner);
    ~QAdData() override;

    // Counts one watched video of a slot; a gem video also ends the bonus.
    void WatchVideo(const std::string& slot);
    // Counts an ad that paid out (reward video) or was shown (interstitial).
    void PlayAd(AdType type);
    int GetWatchTimes(const std::string& slot) const;
    bool CanWatch(const std::string& slot, int max) const { return GetWatchTimes(slot) < max; }
    // A new game day: a day without a gem video raises the bonus, then every count starts again.
    void Clear();
    // Forgets the watched count of one slot.
    void ClearWatchTimes(const std::string& slot);

    int watchDiamondRvTimes() const { return _watchDiamondRvTimes; }
    void AddWatchDiamondRvTimes();
    int rvCount() const { return _rvCount; }
    int interCount() const { return _interCount; }
    int noWatchGemRvDays() const { return _noWatchGemRvDays; }
    // The multiplier of the gem video's reward, never below 1.
    int gemRvScale() const { return _gemRvScale < 1 ? 1 : _gemRvScale; }

    base::Json ToJson() override;
    // A null document leaves the record as it is.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QAdData>>& SavedFields();

private:
    void Changed();
    static void SendWatchTimesChanged();

    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QAdData>> _serializer;
    base::OrderedMap<std::string, int> _watchVideoTimes;
    int _watchDiamondRvTimes = 0;
    int _rvCount = 0;
    int _interCount = 0;
    int _noWatchGemRvDays = 0;
    int _gemRvScale = 0;
};
