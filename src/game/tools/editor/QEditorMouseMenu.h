#pragma once

#include <string>
#include <vector>

#include "game/match3/model/QCoordinate.h"

class QEraseMapData;
class QEditorEraseMapController;

// The panel for mouse holes, with the level's mouse refresh count. The editor loads and saves the
// count through it; its tabs place an empty hole, a hole with a mouse, or clear one.
class QEditorMouseMenu {
public:
    const std::vector<std::string> MenuTxts{"地鼠洞", "地鼠", "删除"};
    int _menuIndex = 0;
    int _mouseRefreshCount = 3;

    void DrawGui(QEditorEraseMapController& controller);
    void OnTouch(QEditorEraseMapController& controller, QCoordinate co);
    void Load(const QEraseMapData& mapData);
    void Save(QEraseMapData& mapData) const;
};
