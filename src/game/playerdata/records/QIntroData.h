#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/types/IntroName.h"
#include "game/playerdata/IJsonUserData.h"
#include "game/playerdata/QUserDataSerializerFwd.h"

class QUserData;

// The tutorials the player has finished, by name, in the order they were finished.
class QIntroData final : public IJsonUserData {
public:
    explicit QIntroData(QUserData* owner);
    ~QIntroData() override;

    base::Json ToJson() override;
    void FromJson(const base::Json& json) override;

    // Records a tutorial once: marks the record changed and tells the game (EndIntro).
    void FinishIntro(IntroName introName);
    bool IsIntroFinished(IntroName introName) const;
    const std::vector<std::string>& FinishedIntroList() const { return _finishedIntroList; }

    // Developer panel: every tutorial recorded at once (without telling), or none.
    void DebugFinishAllIntro();
    void DebugClearData();

    static const std::vector<QUserDataField<QIntroData>>& SavedFields();

private:
    QUserData* _userData;
    std::unique_ptr<QUserDataSerializer<QIntroData>> _serializer;
    std::vector<std::string> _finishedIntroList;
};
