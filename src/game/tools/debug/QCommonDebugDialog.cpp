/*
 * Puts a developer panel over the game's canvas: a toggle button, a table of read-outs or a log,
 * and tabs of commands. Load creates the object and its touch blockers; Awake fills the table,
 * registers the listeners, builds the tabs and hands DrawGui to the ImGui layer. Read-outs meet in
 * _logDict, which UpdateDict flattens into the string that DrawGui shows, so a write to the table
 * becomes visible only after an UpdateDict. Logged exceptions go through a locked queue that
 * Update empties. The typed texts in _typed share their index with the open tab's items.
 */
#include "game/tools/debug/QCommonDebugDialog.h"

#include <imgui.h>

#include <algorithm>
#include <exception>

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/imgui/ImGuiLayer.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "game/config/QGameConfig.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/SettingEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/core/timers/LoopedCallback.h"
#include "game/core/utils/CommonUtilsScene.h"
#include "game/core/utils/CommonUtilsTime.h"
#include "game/platform/AdManager.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserIapData.h"
#include "game/playerdata/records/QSuperSaleData.h"
#include "game/shop/supersale/QSuperSaleHelper.h"
#include "game/ui/audio/QAudioManager.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/pictures/QRawImageManager.h"
#include "game/ui/resources/QAssetBundleManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace {

constexpr const char* kObjectName = "Common_Debug_Dialog";
constexpr float kToggleTop = 140.0f;
// The panel covers y 200 to 1380, which leaves the 60 points under kToggleTop to the toggle
// button. Of its 1180 points the info box takes 420, and the tab bar and the items share the rest.
constexpr float kPanelTop = 200.0f;
constexpr float kPanelHeight = 1180.0f;
constexpr float kInfoHeight = 420.0f;

// A one-line text box over a string; the typed value is kept as it is edited.
void TextField(const char* id, const std::string& placeholder, std::string& value) {
    // string::copy writes no terminator; the zeroed buffer and the byte held back supply it. A
    // value of 70 bytes is therefore shown as its first 63, and the stored string changes only
    // when the user edits the field.
    char text[64] = {};
    value.copy(text, sizeof text - 1);
    if (ImGui::InputTextWithHint(id, placeholder.c_str(), text, sizeof text)) value = text;
}

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

std::string UtcText(std::int64_t seconds) {
    return QNewTimeUtils::TimeStampToUtcDateTime(seconds).Format("yyyy-MM-dd HH:mm:ss");
}

}  // namespace

// Without a UI manager, or a canvas above it, this returns before anything is created, so no panel
// exists afterwards.
void QCommonDebugDialog::Load() {
    QUIManager* manager = QUIManager::Existing();
    if (!manager) return;
    engine::Canvas* canvas = CommonUtils::FindParentType<engine::Canvas>(manager->transform());
    if (!canvas) return;
    engine::GameObject& object = engine::GameObject::Create(kObjectName);
    object.SetParent(&canvas->Owner(), false);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the object over the whole canvas.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.SetSizeDelta(glm::vec2(0.0f));
    // Where the panel's windows lie, these catch the touch first, so that a press on the panel
    // never also presses the game's button under it.
    for (const char* name : {"toggleBlocker", "panelBlocker"}) {
        engine::GameObject& blocker = engine::GameObject::Create(name);
        blocker.SetParent(&object, false);
        auto& area = blocker.AddComponent<engine::RectTransform>();
        // Anchor and pivot both sit at the top left corner, which is what lets PlaceBlocker turn
        // an ImGui window position into an anchored position by just negating y.
        area.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
        area.SetPivot(glm::vec2(0.0f, 1.0f));
        auto& layer = blocker.AddComponent<engine::Canvas>();
        layer.SetOverrideSorting(true);
        layer.SetSortingLayerName("UI");
        // One step below the panel's own layer, so the blocker does not cover the panel it belongs
        // to.
        layer.SetSortingOrder(engine::ImGuiLayer::kSortingOrder - 1);
        // Fully transparent: the image is there to be hit, not to be seen.
        blocker.AddComponent<engine::UiImage>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        blocker.SetActive(false);
    }
    // The layer is added before the dialog because the dialog's Awake looks it up on this same
    // object. In the other order _layer could stay empty, and nothing would be drawn.
    object.AddComponent<engine::ImGuiLayer>();
    object.AddComponent<QCommonDebugDialog>();
    object.SetActive(true);
}

// Building the tabs.

void QCommonDebugDialog::AddButton(GMGroupKind kind, const std::string& buttonName,
                                   GMUIItem::Action callback) {
    // The first control of a kind creates its tab here, and the empty name shows that the tab is
    // new. Tabs need no separate registration, and a kind without controls gets none.
    GMGroup& group = _gmGroups[kind];
    if (group.groupName.empty()) group.groupName = std::string(base::EnumName(kind));
    group.uiItemList.push_back(GMUIItem::CreateButton(buttonName, std::move(callback)));
}

void QCommonDebugDialog::AddInput(GMGroupKind kind, const std::string& placeholderText,
                                  const std::string& buttonName,
                                  std::function<void(const std::string&)> callback) {
    // The empty second placeholder and button name make DrawGroup leave out the second field and
    // button, which is why the null second callback is not reached. The wrapper drops the second
    // text, which stays empty.
    AddInput(
        kind, placeholderText, buttonName, "", "",
        [callback](const std::string& first, const std::string&) { callback(first); }, nullptr);
}

void QCommonDebugDialog::AddInput(GMGroupKind kind, const std::string& placeholderText1,
                                  const std::string& buttonName1, const std::string& placeholderText2,
                                  const std::string& buttonName2, GMUIItem::InputAction callback1,
                                  GMUIItem::InputAction callback2) {
    GMGroup& group = _gmGroups[kind];
    if (group.groupName.empty()) group.groupName = std::string(base::EnumName(kind));
    group.uiItemList.push_back(GMUIItem::CreateInput(placeholderText1, placeholderText2, buttonName1,
                                                     buttonName2, std::move(callback1),
                                                     std::move(callback2)));
}

// Returns the first match in the order of adding, so a repeated name hides the later control. The
// pointer leads into the tab's vector, and adding another control to that tab can invalidate it.
const GMUIItem* QCommonDebugDialog::FindItem(GMGroupKind kind, const std::string& buttonName) const {
    auto group = _gmGroups.find(kind);
    if (group == _gmGroups.end()) return nullptr;
    for (const GMUIItem& item : group->second.uiItemList)
        if (item.btnName == buttonName || (!item.btnName2.empty() && item.btnName2 == buttonName))
            return &item;
    return nullptr;
}

// Wake-up: the fixed read-outs, the listeners, the tabs, the exception hook and the 1 s timer.

void QCommonDebugDialog::Awake() {
    QComponentBase::Awake();
    _layer = engine::Ref<engine::ImGuiLayer>(SceneObject().GetComponent<engine::ImGuiLayer>());
    _infoShown = true;
    _panelShown = false;
    const std::shared_ptr<QUserData>& record = QGameRuntime::Instance()->UserData();
    _logDict["env"] = QGameConfig::BuildEnv;
    _logDict["native version"] = std::to_string(QGameConfig::NativeVersion);
    _logDict["user id"] = record ? record->GetUserId() : "";
    QUIManager* manager = QUIManager::Existing();
    _logDict["last dlg"] = manager ? manager->lastTimePushDialogName : "";
    _logDict["is in china"] = TrueFalse(CommonUtils::IsInChina());
    UpdateDict();
    RegisterEvents();
    BuildInputTab();
    BuildCommonTab();
    BuildMatch3Tab();
    BuildEventTab();
    _currentGroup = 0;
    _typed.clear();
    // The listener only queues the entry under the lock and leaves the table alone. Update does
    // the rest, so _logDict and the label are not changed from whichever thread happened to log.
    _logListener = base::Log::AddListener([this](const base::LogEntry& entry) {
        if (entry.level != base::LogLevel::Exception) return;
        std::lock_guard<std::mutex> lock(_exceptionLock);
        _exceptions.push_back(entry);
    });
    _callback = &CommonUtils::ScheduleTimedCallback(SceneObject(), 1.0f, [this] { return UpdateHandle(); });
    if (_layer) {
        // The atlas's common Chinese set lacks a few of the labels' characters.
        std::string labels;
        // This has to follow the building of the tabs, since the glyphs are gathered from their
        // labels and placeholders. A tab built later would not have its characters added here.
        for (const auto& [kind, group] : _gmGroups)
            for (const GMUIItem& item : group.uiItemList)
                labels += item.btnName + item.btnName2 + item.placeText1 + item.placeText2;
        _layer->AddGlyphs(labels);
        // The layer keeps this callback, so it holds a Ref and tests it before drawing instead of
        // relying on a bare pointer to the dialog.
        engine::Ref<QCommonDebugDialog> self(this);
        _layer->SetPanels([self] {
            if (self) self->DrawGui();
        });
    }
}

void QCommonDebugDialog::RegisterEvents() {
    QGameEventComponent& events = GetEventComp();
    events.Listen<GameEvents::DebugSetValue>([this](GameEvents::DebugSetValue* event) {
        if (event) SetValue(event->key, event->value);
    });
    events.Listen<QSettingEvents::CurrentLanguage>([this](QSettingEvents::CurrentLanguage* event) {
        if (event) SetValue("lang", event->lang);
    });
    events.Listen<GameEvents::DebugAdminResponce>([this](GameEvents::DebugAdminResponce* event) {
        // The answer is filed under its command, so sending the same command again replaces the
        // previous answer instead of adding a line.
        if (event) SetValue(event->cmd, event->resp);
    });
    events.Listen<GameEvents::DebugLog>([this](GameEvents::DebugLog* event) {
        if (!event) return;
        // Log lines gather in _logStringBuilder and are copied to _logText, the string that
        // DrawGui shows in place of the table when _infoShown is false.
        _logStringBuilder.append(event->log).append("\n");
        UpdateLog();
    });
    engine::Ref<engine::GameObject> object(&SceneObject());
    events.Listen<GameEvents::DebugEnable>([object](GameEvents::DebugEnable* event) {
        if (event && object) object->SetActive(event->enable);
    });
    events.Listen<GameEvents::SetUserForCapScreen>([](GameEvents::SetUserForCapScreen*) {});
}

void QCommonDebugDialog::SetValue(const std::string& key, const std::string& value) {
    // A known key is overwritten and a new one adds a line. The whole label is rebuilt each time,
    // so its lines follow the order of the map and not the order of the calls.
    _logDict[key] = value;
    UpdateDict();
}

void QCommonDebugDialog::UpdateDict() {
    _logLabel.clear();
    for (const auto& [key, value] : _logDict) _logLabel.append(key).append(": ").append(value).append("\n");
}

void QCommonDebugDialog::UpdateLog() { _logText = _logStringBuilder; }

void QCommonDebugDialog::HandleException(const std::string& condition, const std::string& stackTrace) {
    // There is a single "error" entry, so when several exceptions are queued the last one handled
    // is the one that remains. Opening the panel brings the error up without a press on the
    // toggle.
    _logDict["error"] = condition + "\n" + stackTrace;
    UpdateDict();
    _panelShown = true;
}

// Read-outs: the clock every frame while the panel shows, the rest once a second.

void QCommonDebugDialog::Update() {
    std::vector<base::LogEntry> exceptions;
    {
        std::lock_guard<std::mutex> lock(_exceptionLock);
        // Swapping empties the shared queue while the lock is held only briefly. The handling runs
        // outside it, so an exception logged meanwhile can still be queued without waiting for
        // this loop.
        exceptions.swap(_exceptions);
    }
    // The queue is handled before the test of _panelShown because HandleException may open the
    // panel. The other way round, an exception would go unnoticed for as long as the panel is
    // closed.
    for (const base::LogEntry& entry : exceptions) HandleException(entry.message, entry.stack);
    if (!_panelShown) return;
    if (QNewTimeUtils::isTimeValid()) {
        _logDict["utc time"] = UtcText(QNewTimeUtils::GetServerTime());
        _logDict["refresh time"] = QNewTimeUtils::GetRefreshDataTime().Format("yyyy-MM-dd HH:mm:ss");
        // Removes the "time invalid" line left from frames before the clock became valid.
        _logDict.erase("normal time");
    } else {
        _logDict["normal time"] = "time invalid";
    }
    if (QSuperSaleData* sale = QSuperSaleHelper::Data())
        _logDict["needGemTimes"] = std::to_string(sale->needGemTimes());
    UpdateDict();
}

bool QCommonDebugDialog::UpdateHandle() {
    const std::shared_ptr<QUserData>& record = QGameRuntime::Instance()->UserData();
    // Values go out as DebugSetValue events and enter the table through the listener from
    // RegisterEvents, the same way as values sent by other code. That listener therefore has to be
    // registered before the timer starts.
    auto send = [this](const std::string& key, const std::string& value) {
        GetEventComp().Send(GameEvents::DebugSetValue::Create(key, value));
    };
    if (record) {
        send("abTestGroup", std::to_string(record->abTestGroup()));
        send("iap money", fmt::format("{}", record->iapData().GetTotalIapMoney()));
        send("account Create Time", UtcText(record->utcTimeWhenCreate()));
        send("last save Time", UtcText(record->lastSaveServerTime()));
    }
    // The managers are asked for only if they already exist. A missing one sends nothing, so its
    // line is absent or keeps its last text.
    if (AdManager* ads = AdManager::Existing()) send("RVInfo", ads->DumpRvInfo());
    // TODO(feature): "EventInfo", the live events' states, comes with the live events.
    if (QRawImageManager* images = QRawImageManager::Existing()) send("RawImagePoolInfo", images->DumpInfo());
    if (QNewResourceManager* resources = QNewResourceManager::Existing())
        if (QAssetBundleManager* bundles = resources->BundleManager())
            send("BundleInfo", bundles->DumpInfo());
    if (QAudioManager* audio = QGameRuntime::Instance()->audioManager()) send("AudioInfo", audio->DumpInfo());
    return false;
}

void QCommonDebugDialog::OnDestroy() {
    // The log listener captures this, so it must be gone before the dialog is. Setting the id to
    // -1 afterwards marks it as removed, and a second pass would skip the call.
    if (_logListener >= 0) base::Log::RemoveListener(_logListener);
    _logListener = -1;
    if (_layer) _layer->SetPanels({});
    QComponentBase::OnDestroy();
}

// Drawing: the toggle button always; the tab bar, the table or log and the open tab while shown.

bool QCommonDebugDialog::DrawButton(const std::string& text, bool selected) {
    if (selected) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    const bool pressed = ImGui::Button(text.c_str());
    if (selected) ImGui::PopStyleColor();
    // ImGui reports the rectangle of the last item submitted, so it must be read before anything
    // else is drawn. It is stored as left, top, right, bottom next to the label.
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    _buttonRects.emplace_back(text, glm::vec4(min.x, min.y, max.x, max.y));
    return pressed;
}

void QCommonDebugDialog::DrawGui() {
    // The list is rebuilt on each draw and so holds only the buttons of the latest one; those of a
    // closed panel or another tab drop out.
    _buttonRects.clear();
    const float width = _layer ? _layer->DisplaySize().x : 1080.0f;
    ImGui::SetNextWindowPos(ImVec2(8.0f, kToggleTop));
    ImGui::Begin("##gm_toggle", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings);
    if (DrawButton("GM", _panelShown)) OnShow();
    // Must stand between Begin and End, because PlaceBlocker measures the window that is current
    // at that moment.
    PlaceBlocker("toggleBlocker", true);
    ImGui::End();
    if (!_panelShown) {
        PlaceBlocker("panelBlocker", false);
        return;
    }

    ImGui::SetNextWindowPos(ImVec2(0.0f, kPanelTop));
    ImGui::SetNextWindowSize(ImVec2(width, kPanelHeight));
    ImGui::SetNextWindowBgAlpha(0.88f);
    ImGui::Begin("##gm_panel", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    PlaceBlocker("panelBlocker", true);
    ImGui::BeginChild("##gm_info", ImVec2(0.0f, kInfoHeight), true, ImGuiWindowFlags_HorizontalScrollbar);
    // Unformatted output matters here: a percent sign in a log line or an error message would
    // otherwise be read as a format specifier.
    ImGui::TextUnformatted(_infoShown ? _logLabel.c_str() : _logText.c_str());
    ImGui::EndChild();
    int index = 0;
    for (const auto& [kind, group] : _gmGroups) {
        if (index > 0) ImGui::SameLine();
        if (DrawButton(group.groupName, index == _currentGroup) && index != _currentGroup) {
            _currentGroup = index;
            // Typed texts are stored by item index alone, so without this the text of item 2 in
            // the old tab would turn up in item 2 of the new one.
            _typed.clear();
        }
        ++index;
    }
    ImGui::Separator();
    ImGui::BeginChild("##gm_items");
    // _currentGroup is a position in _gmGroups and not a GMGroupKind value, so it is checked
    // against the number of tabs before it is used as an offset.
    if (_currentGroup >= 0 && _currentGroup < static_cast<int>(_gmGroups.size()))
        DrawGroup((_gmGroups.begin() + _currentGroup)->second);
    ImGui::EndChild();
    ImGui::End();
}

// Covers the current ImGui window with the named touch blocker, or hides it.
void QCommonDebugDialog::PlaceBlocker(const char* name, bool shown) {
    engine::GameObject* blocker = SceneObject().Find(name);
    if (!blocker || !_layer) return;
    blocker->SetActive(shown);
    // Hiding ends here, before any window is measured; DrawGui hides the panel's blocker when no
    // panel window has been opened.
    if (!shown) return;
    // One ImGui point is one canvas unit on the panel's layer.
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    if (auto* rect = blocker->GetComponent<engine::RectTransform>()) {
        // ImGui counts y downward and the canvas upward, so the toggle window at (8, 140) puts its
        // blocker at (8, -140).
        rect->SetAnchoredPosition(glm::vec2(pos.x, -pos.y));
        rect->SetSize(glm::vec2(size.x, size.y));
    }
}

// Buttons flow left to right and wrap; each text control starts a line of its own.
void QCommonDebugDialog::DrawGroup(const GMGroup& group) {
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    const ImGuiStyle& style = ImGui::GetStyle();
    // Gives each item a pair of texts. The size stays the same between frames of one tab, so what
    // was typed is kept, and new entries start empty.
    _typed.resize(group.uiItemList.size());
    bool lineStarted = false;
    auto placeButton = [&](const std::string& label) {
        const float w = ImGui::CalcTextSize(label.c_str()).x + style.FramePadding.x * 2.0f;
        if (lineStarted) {
            ImGui::SameLine();
            // The width is worked out before drawing to see whether the button still fits. A label
            // 100 wide with a padding of 4 needs 108: from x 900 it would reach 1008, so with a
            // right edge of 1000 it moves to the next line.
            if (ImGui::GetCursorScreenPos().x + w > right) ImGui::NewLine();
        }
        lineStarted = true;
    };
    for (std::size_t i = 0; i < group.uiItemList.size(); ++i) {
        const GMUIItem& item = group.uiItemList[i];
        // Each text control reuses the ids "##first" and "##second", and button labels may repeat.
        // The index on the id stack keeps ImGui from treating them as the same widget.
        ImGui::PushID(static_cast<int>(i));
        if (item.type == GMUIType::BUTTON) {
            placeButton(item.btnName);
            // A button without a callback is still drawn, but pressing it does nothing.
            if (DrawButton(item.btnName, false) && item.btnCallback) item.btnCallback();
        } else {
            auto& [first, second] = _typed[i];
            ImGui::SetNextItemWidth(260.0f);
            TextField("##first", item.placeText1, first);
            if (!item.placeText2.empty()) {
                ImGui::SameLine();
                ImGui::SetNextItemWidth(260.0f);
                TextField("##second", item.placeText2, second);
            }
            ImGui::SameLine();
            // The callbacks get copies: a command may redraw the tab.
            const std::string a = first, b = second;
            if (DrawButton(item.btnName, false) && item.inputCallback1) item.inputCallback1(a, b);
            if (!item.btnName2.empty()) {
                ImGui::SameLine();
                if (DrawButton(item.btnName2, false) && item.inputCallback2) item.inputCallback2(a, b);
            }
            // Makes the next button skip SameLine, so it starts below the text control instead of
            // beside it.
            lineStarted = false;
        }
        ImGui::PopID();
    }
}

POMVALE_COMPONENT(QCommonDebugDialog, "QCommonDebugDialog", QComponentBase)
