#pragma once

#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

#include <memory>
#include <string>
#include <vector>

class QUserData;

// One run of a live event as the event scheduler keeps it: which event, whether it is open, which
// run, whether it is a newcomers' run and when it started.
class EventData final : public IJsonUserData {
public:
    explicit EventData(QUserData* owner = nullptr);
    ~EventData() override;

    int eventId() const { return _eventId; }
    int state() const { return _state; }
    int uniqueId() const { return _uniqueId; }
    bool isForNewer() const { return _isForNewer; }
    int StartTime() const { return _startTime; }
    // Each setter marks the record changed.
    void SetEventId(int value);
    void SetState(int value);
    void SetUniqueId(int value);
    void SetIsForNewer(bool value);
    void SetStartTime(int value);

    // "eventName:..., state:..., uniqueId:..., startTime:..., isForNew:..." for the debug panel.
    std::string ToString() const;

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<EventData>>& SavedFields();

private:
    void Changed();

    QUserData* _owner;
    std::unique_ptr<QUserDataSerializer<EventData>> _serializer;
    int _eventId = 0;
    int _state = 0;
    int _uniqueId = 0;
    bool _isForNewer = false;
    int _startTime = 0;
};
