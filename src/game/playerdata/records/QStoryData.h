#pragma once

#include <memory>
#include <vector>

#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// Story progress of the player record: the scenes told to their end or skipped, each by the id of
// its first row, so that a level's start does not tell them again.
class QStoryData final : public IJsonUserData {
public:
    explicit QStoryData(QUserData* owner);
    ~QStoryData() override;

    bool IsStoryFinished(int storyId) const;
    // Records a scene once; an id already recorded changes nothing and saves nothing.
    void FinishStory(int storyId);
    // Forgets every scene.
    void DebugClear();
    const std::vector<int>& finishedStoryList() const { return _finishedStoryList; }

    base::Json ToJson() override;
    // A null document leaves the record as it is.
    void FromJson(const base::Json& json) override;

    static const std::vector<QUserDataField<QStoryData>>& SavedFields();

private:
    QUserData* _userData;
    std::unique_ptr<QUserDataSerializer<QStoryData>> _serializer;
    std::vector<int> _finishedStoryList;
};
