#pragma once

#include <glm/vec4.hpp>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/tools/debug/GMGroup.h"

namespace engine {
class ImGuiLayer;
}
class LoopedCallback;

// The makers' overlay in development runs: a read-out table of key/value lines that features fill
// with DebugSetValue, a log view fed by DebugLog, and four tabs of commands that change the player
// record, the clock, the play in progress and the live events through the game's own calls. It is
// not a dialog of the stack: it lives on its own object under the UI root and draws with the
// editor panels' renderer, above every dialog.
class QCommonDebugDialog : public QComponentBase {
public:
    // Puts the panel under the UI root; nothing when there is none.
    static void Load();

    // Building the tabs.
    void AddButton(GMGroupKind kind, const std::string& buttonName, GMUIItem::Action callback);
    void AddInput(GMGroupKind kind, const std::string& placeholderText, const std::string& buttonName,
                  std::function<void(const std::string&)> callback);
    void AddInput(GMGroupKind kind, const std::string& placeholderText1, const std::string& buttonName1,
                  const std::string& placeholderText2, const std::string& buttonName2,
                  GMUIItem::InputAction callback1, GMUIItem::InputAction callback2);

    // The toggle button: shows or hides the part with the table and the tabs.
    void OnShow() { _panelShown = !_panelShown; }
    bool PanelShown() const { return _panelShown; }
    // Whether the read-out table (true) or the log view shows.
    bool InfoShown() const { return _infoShown; }

    void UpdateDict();
    void UpdateLog();
    // The once-a-second read-outs; always answers false, so that the timer keeps repeating.
    bool UpdateHandle();

    const base::OrderedMap<std::string, std::string>& logDict() const { return _logDict; }
    const std::string& logLabel() const { return _logLabel; }
    const std::string& logText() const { return _logText; }
    const base::OrderedMap<GMGroupKind, GMGroup>& gmGroups() const { return _gmGroups; }
    int currentGroup() const { return _currentGroup; }
    // Finds a control of a tab by a button's label; null when there is none.
    const GMUIItem* FindItem(GMGroupKind kind, const std::string& buttonName) const;
    // Where each label was drawn in the last frame, in the panel layer's points (left, top, right,
    // bottom), so that scripted runs can press it.
    const std::vector<std::pair<std::string, glm::vec4>>& buttonRects() const { return _buttonRects; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterEvents();
    void BuildInputTab();
    void BuildCommonTab();
    void BuildMatch3Tab();
    void BuildEventTab();
    void DrawGui();
    void DrawGroup(const GMGroup& group);
    bool DrawButton(const std::string& text, bool selected);
    void PlaceBlocker(const char* name, bool shown);
    void HandleException(const std::string& condition, const std::string& stackTrace);
    void SetValue(const std::string& key, const std::string& value);

    engine::Ref<engine::ImGuiLayer> _layer;
    bool _panelShown = false;
    bool _infoShown = true;
    base::OrderedMap<GMGroupKind, GMGroup> _gmGroups;
    int _currentGroup = 0;
    base::OrderedMap<std::string, std::string> _logDict;
    std::string _logLabel;
    std::string _logStringBuilder;
    std::string _logText;
    // The typed texts of the open tab, two per control; they start empty each time a tab opens.
    std::vector<std::pair<std::string, std::string>> _typed;
    std::vector<std::pair<std::string, glm::vec4>> _buttonRects;
    LoopedCallback* _callback = nullptr;
    int _logListener = -1;
    std::mutex _exceptionLock;
    std::vector<base::LogEntry> _exceptions;
};
