#pragma once

#include <memory>
#include <vector>

#include "game/config/tables/QTableMiniGarden.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The mini-garden event's state in the player record: the flower being grown, how many levels in
// a row have watered it, and whether this period's opening pop-up was shown.
class QMiniGardenData final : public IJsonUserData {
public:
    explicit QMiniGardenData(QUserData* owner);
    ~QMiniGardenData() override;

    int constantWinTimes() const { return _constantWinTimes; }
    int rewardId() const { return _rewardId; }
    bool isPopStart() const { return _isPopStart; }
    // Marks the record changed.
    void SetIsPopStart(bool shown);

    // The flower row of a flower number for a test group: that group's row, else the default
    // group's, else null.
    static std::shared_ptr<const QTableMiniGarden::Entry> FindFlowerRow(int rewardId, int abGroup);

    // Every change below marks the record changed.
    // A new period: the first flower, dry, and its pop-up still to show.
    void Open();
    // A won level waters the flower once more.
    void LevelSuccess();
    // A lost level dries the flower out.
    void LevelFailed();
    // The flower's reward was granted: the next flower, or the first again after the last.
    void ClaimReward();
    void DebugReset();
    // Changes the waterings by delta, never below 0.
    void DebugChange(int delta);

    base::Json ToJson() override;
    // A null document leaves the record as it is.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QMiniGardenData>>& SavedFields();

private:
    void Changed();

    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<QMiniGardenData>> _serializer;
    int _constantWinTimes = 0;
    int _rewardId = 0;
    bool _isPopStart = false;
};
