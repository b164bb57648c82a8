/*
 * Keeps finished tutorials as a list of enum names that is saved as JSON. FinishIntro and
 * DebugFinishAllIntro both ask IsIntroFinished before they add a name, so neither stores one
 * twice.
 */
#include "game/playerdata/records/QIntroData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

QIntroData::QIntroData(QUserData* owner)
    : _userData(owner), _serializer(std::make_unique<QUserDataSerializer<QIntroData>>()) {}

QIntroData::~QIntroData() = default;

const std::vector<QUserDataField<QIntroData>>& QIntroData::SavedFields() {
    static const std::vector<QUserDataField<QIntroData>> fields{
        {"_finishedIntroList", &QIntroData::_finishedIntroList},
    };
    return fields;
}

base::Json QIntroData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QIntroData::FromJson(const base::Json& json) { _serializer->FromJson(*this, json); }

void QIntroData::FinishIntro(IntroName introName) {
    if (IsIntroFinished(introName)) return;
    // The name is stored, not the number, so reordering the enum keeps old records valid, while
    // renaming a value makes its tutorial count as unfinished.
    _finishedIntroList.emplace_back(base::EnumName(introName));
    if (_userData) _userData->NotifyDataChange();
    // Sent after the name is stored, so a listener that asks IsIntroFinished for this tutorial
    // gets true.
    if (QEventManager* bus = QEventManager::Instance()) bus->Send(GameEvents::EndIntro::Create(introName));
}

bool QIntroData::IsIntroFinished(IntroName introName) const {
    const std::string_view name = base::EnumName(introName);
    return std::find(_finishedIntroList.begin(), _finishedIntroList.end(), name) != _finishedIntroList.end();
}

void QIntroData::DebugFinishAllIntro() {
    for (const auto& entry : base::EnumEntries<IntroName>()) {
        const IntroName name = entry.value;
        // Names already in the list keep their place; the others follow in enum order.
        if (!IsIntroFinished(name)) _finishedIntroList.emplace_back(base::EnumName(name));
    }
    if (_userData) _userData->NotifyDataChange();
}

void QIntroData::DebugClearData() {
    _finishedIntroList.clear();
    if (_userData) _userData->NotifyDataChange();
}
