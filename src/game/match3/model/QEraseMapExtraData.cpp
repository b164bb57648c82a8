/*
 * Keeps the element resource overrides of one play and derives its protection drop weights from
 * the level record given at construction.
 */
#include "game/match3/model/QEraseMapExtraData.h"

#include "game/match3/model/QEraseDefine.h"

QEraseMapExtraData::QEraseMapExtraData(std::shared_ptr<const QEraseMapData> mapData, int playerLevel, bool haveReward)
    : _playerLevel(playerLevel), _haveReward(haveReward), _mapData(std::move(mapData)) {}

void QEraseMapExtraData::OpenProtect(float rate) {
    _openProtect = true;
    // Without a level record the weights become empty, yet openProtect() still reports true.
    _defaultDropWeightModify2 = _mapData ? QEraseDefine::ConfigProtect(*_mapData, rate) : DropModify{};
}

std::string QEraseMapExtraData::GetM3ElementResource(QElementName name) const {
    auto found = _elementResources.find(name);
    // An override stored as empty text looks the same to callers as none.
    return found == _elementResources.end() ? std::string() : found->second;
}

void QEraseMapExtraData::SetM3ElementResource(QElementName name, std::string resource) {
    _elementResources[name] = std::move(resource);
}
